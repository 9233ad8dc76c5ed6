/*
 * Shows the sections of one test as quiz cards, or in finished mode the records of sections
 * already taken. The two modes use different lists: sections make the cards in one, while in the
 * other records make them and the sections serve to find the matching content by key. A tap opens
 * a dialog whose actions set the shared test state and then push the section page, or ask to
 * confirm a delete. The delete first goes back to the screen before the grids, then runs on
 * without this view.
 */
#include "screens/quiz_from_test/QuizFromTestCollectionView.h"

#include "screens/common/CustomDialog.h"
#include "screens/quiz_from_test/QuizFromTestScreen.h"
#include "screens/quiz_from_test/QuizFromTestSection.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/CardGrid.h"
#include "ui/Navigator.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

using state::testState;

QLabel *cardLine(const QString &text, ui::TextRole role)
{
    auto *label = ui::Theme::apply(new QLabel(text), role);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Pointer and sections come by value, so the call does not depend on the view whose dialog started
// it. With the navigator gone, nothing opens.
void openSection(QPointer<ui::Navigator> navigator, std::vector<QuizFromTestCollectionView::Section> sections)
{
    if (navigator)
        navigator->push(new QuizFromTestSection(std::move(sections)));
}

// The screen the learner came from before the first grid of this test: the test's detail page.
QWidget *screenBeforeGrids(ui::Navigator *navigator)
{
    QWidget *previous = nullptr;
    // Walks the stack from its first screen and stops at the first grid. With screens list,
    // detail, grid, grid it returns detail. The result is null when the first screen is itself a
    // grid or when there is no grid, so callers must check it.
    for (QWidget *screen : navigator->screens()) {
        if (qobject_cast<QuizFromTestScreen *>(screen))
            return previous;
        previous = screen;
    }
    return nullptr;
}

// The id is a copy in the coroutine frame, because the caller neither waits nor outlives the cloud
// call for certain. The notice to listeners follows the finished delete; sent earlier, it could
// make a grid read the record that is about to go.
QCoro::Task<void> deleteRecord(QString id)
{
    auto &records = state::Providers::get<state::RecordAnswerProvider>();
    co_await records.deleteQuizFromTestCloud(id);
    // A grid opened again meanwhile reads the records anew.
    records.notifyListeners();
}

} // namespace

QuizFromTestCollectionView::QuizFromTestCollectionView(std::vector<Section> sections,
                                                       QList<core::FinishQuizModel> records, bool finishedMode,
                                                       QWidget *parent)
    : QScrollArea(parent), m_sections(std::move(sections)), m_records(std::move(records)), m_finishedMode(finishedMode)
{
    setObjectName(QStringLiteral("QuizFromTestCollectionView"));
    auto *column = ui::scrollColumn(this);
    auto *grid = new ui::CardGrid;
    grid->setColumnsByWindowWidth(600, 3, 2);
    column->addWidget(grid);
    column->addStretch();

    // The list that makes the cards decides: finished mode without records is empty even if the
    // test has sections.
    const bool empty = finishedMode ? m_records.isEmpty() : m_sections.empty();
    if (empty) {
        auto *line = cardLine(finishedMode ? QStringLiteral("ยังไม่มีควิซที่ทำเสร็จ") : QStringLiteral("ทำครบทุกควิซแล้ว"),
                              ui::TextRole::BodyLarge);
        line->setObjectName(QStringLiteral("noQuizzes"));
        line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
        // Index 0 puts the line above the grid, which was added to the column earlier.
        column->insertWidget(0, line);
    }

    if (finishedMode) {
        for (const auto &record : m_records) {
            // A first attempt with 7 right reads "Score 7"; a record with no attempt or no
            // computable total reads "Score -", so it is not mistaken for a score of 0.
            const auto score = firstAttemptScore(record);
            const QString scoreText = QStringLiteral("Score ") + (score ? QString::number(*score) : QStringLiteral("-"));
            // The section is looked up at the tap, and may not be found; the dialog opens all the
            // same.
            addCard(grid, scoreText, record.id,
                    [this, id = record.id] { openDialog(id, sectionWithKey(m_sections, id)); });
        }
    } else {
        for (const auto &section : m_sections) {
            // The same key function is used in sectionWithKey, so card and record keys can be
            // compared as plain strings.
            const QString key = state::RecordAnswerProvider::sectionKey(section);
            addCard(grid, QStringLiteral("Quiz"), key, [this, key, section] { openDialog(key, section); });
        }
    }
}

// Later attempts are ignored. No attempt gives nullopt, and so does a total that the test state
// cannot work out.
std::optional<int> QuizFromTestCollectionView::firstAttemptScore(const core::FinishQuizModel &record)
{
    if (record.data.timestamp.empty())
        return std::nullopt;
    return testState().calculateTotalCorrect(record.data.timestamp.front().lisofscore);
}

std::optional<QuizFromTestCollectionView::Section>
QuizFromTestCollectionView::sectionWithKey(const std::vector<Section> &sections, const QString &key)
{
    // Searches from the back, so the last section wins when keys repeat: with keys a, b, a, a
    // search for a returns the third. Sections without questions are passed over before their key
    // is asked for.
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        if (!it->quizDetails.empty() && state::RecordAnswerProvider::sectionKey(*it) == key)
            return *it;
    }
    return std::nullopt;
}

void QuizFromTestCollectionView::addCard(ui::CardGrid *grid, const QString &firstLine, const QString &secondLine,
                                         std::function<void()> onPressed)
{
    auto *card = ui::titleCard(firstLine, secondLine);
    card->setObjectName(QStringLiteral("quizCard"));
    // With this view as context, the connection ends when the view is destroyed.
    connect(card, &QAbstractButton::clicked, this, std::move(onPressed));
    grid->addCard(card);
}

// The section may be missing, in which case the page is opened with an empty list. What the
// actions need is copied, since they run after this method has returned.
void QuizFromTestCollectionView::openDialog(const QString &key, const std::optional<Section> &section)
{
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    QPointer<QuizFromTestCollectionView> self(this);
    const bool finished = m_finishedMode;
    // The section to show: the tapped one, or in finished mode the one with the record's
    // key (none when the test no longer has such a section: the page says so).
    std::vector<Section> shown;
    if (section)
        shown.push_back(*section);

    QList<CustomDialog::Action> actions;
    // Taking the quiz is offered for unfinished sections, deleting for finished ones; reading the
    // answers and cancelling are in both menus.
    if (!finished) {
        actions.append({QStringLiteral("ทำควิซ"), [navigator, key, shown] {
                            auto &test = testState();
                            // The attempt and its title go into the state before the page opens.
                            // The title is the section's key, the same text as on the card.
                            test.startNewAttempt();
                            test.quizTitle = key;
                            openSection(navigator, shown);
                        },
                        ui::AlertDialog::ActionStyle::Bold});
    }
    actions.append({QStringLiteral("ดูเฉลย"), [navigator, shown] {
                        auto &test = testState();
                        test.testStatus = core::TestStatus::onlySeeAnswer;
                        // Clears what was entered earlier; unlike the new attempt, this path
                        // leaves quizTitle alone.
                        test.clearUserAnswer();
                        openSection(navigator, shown);
                    }});
    if (finished) {
        actions.append({QStringLiteral("ลบบันทึก"), [self, key] {
                            // This action does need the view, as parent of the next dialog, so it
                            // does nothing once the view is gone.
                            if (self)
                                self->showDeleteDialog(key);
                        }});
    }
    actions.append({QStringLiteral("ยกเลิก"), {}});
    CustomDialog::showCustomDialog(actions, QStringLiteral("คุณสามารถเข้าทำควิซ หรือจะดูเฉลยละเอียดของควิซอย่างเดียวก็ได้"),
                                   this, QStringLiteral("ทำควิซ หรือดูเฉลย"));
}

// Asks before deleting. The confirming action holds just the navigator and the id, not the view,
// because going back closes the grid that this view is part of.
void QuizFromTestCollectionView::showDeleteDialog(const QString &id)
{
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    QList<CustomDialog::Action> actions;
    actions.append({QStringLiteral("ลบบันทึก"), [navigator, id] {
                        // Back to the test's detail page, closing both grids; the delete is
                        // not waited for.
                        if (navigator) {
                            // Without a screen to go back to, the stack stays as it is and the
                            // delete still runs.
                            if (QWidget *detail = screenBeforeGrids(navigator))
                                navigator->popUntil(detail);
                        }
                        deleteRecord(id);
                    },
                    ui::AlertDialog::ActionStyle::Bold});
    actions.append({QStringLiteral("ยกเลิก"), {}});
    CustomDialog::showCustomDialog(actions, QStringLiteral("ต้องการลบบันทึกใช่หรือไม่"), this, QStringLiteral("ลบบันทึก"));
}

} // namespace quintavel::screens
