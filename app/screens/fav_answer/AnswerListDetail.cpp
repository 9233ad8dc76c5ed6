/*
 * Lists the saved questions of one group and opens a chosen one in a bottom sheet. The group's id
 * is taken once from its position, and every redraw looks the group up again by that id in the
 * shared favourites. A press fetches the question's detail asynchronously, and the section
 * selected in the shared test state decides which kind of answer sheet shows it. The caller must
 * set the selected display title before building this screen, since the title is read only then.
 */
#include "screens/fav_answer/AnswerListDetail.h"

#include "screens/fav_answer/FavCards.h"
#include "screens/test_section/results/ListeningAnswer.h"
#include "screens/test_section/results/ReadingAnswer.h"
#include "services/fav_answer/GetFavAnswerDetail.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/BottomSheet.h"
#include "ui/OverlayScreen.h"
#include "ui/TopBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace quintavel::screens {

namespace {
// Share of the available height that the answer sheet takes, so 0.9 leaves a tenth uncovered.
constexpr double kSheetHeight = 0.9;
} // namespace

AnswerListDetail::AnswerListDetail(int position, const QString &part, QWidget *parent)
    : ui::PlainScreen(state::Providers::get<state::FavAnswerProvider>().selectedDisplayTitle, nullptr, parent),
      m_part(part)
{
    setObjectName(QStringLiteral("AnswerListDetail"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    const auto &groups = state::Providers::get<state::FavAnswerProvider>().favAnswers;
    // The position is trusted only at this moment, because the list can change later. One that is
    // out of range leaves the id unset.
    if (position >= 0 && position < groups.size())
        m_docid = groups.at(position).docid;
    connect(&state::Providers::get<state::FavAnswerProvider>(), &state::FavAnswerProvider::changed, this,
            &AnswerListDetail::redraw);
    redraw();
}

void AnswerListDetail::redraw()
{
    const auto &groups = state::Providers::get<state::FavAnswerProvider>().favAnswers;
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [this](const core::FavAnswerModel &g) { return g.docid == m_docid; });
    // A group that has vanished and a group that is still listed but has no answers left are
    // treated alike: the message replaces the cards, and its button closes the screen.
    if (group == groups.end() || group->data.favAnswer.isEmpty()) {
        setBody(fav_cards::neutralLine(QStringLiteral("ไม่มีคำตอบที่บันทึกไว้ในชุดนี้แล้ว"), QStringLiteral("กลับ"),
                                       [self = QPointer<AnswerListDetail>(this)] {
                                           if (self)
                                               ui::ScreenRoute::close(self);
                                       }));
        return;
    }
    QStringList titles;
    for (const auto &item : group->data.favAnswer)
        titles << item.questionTitle;
    // The handler keeps its own copy of the titles, so index i still means the card that was drawn
    // even if the favourites have changed since.
    setBody(fav_cards::cardList(titles, [this, titles](int i) { openQuestion(titles.at(i)); }));
}

// The title is taken by value because the coroutine outlives the press: a redraw during the fetch
// can destroy the card and the list of titles it came from. While one question is loading, presses
// on other cards are ignored.
QCoro::Task<void> AnswerListDetail::openQuestion(QString questionTitle)
{
    if (m_opening)
        co_return;
    m_opening = true;
    QPointer<AnswerListDetail> self(this);
    const QString docid = m_docid.value_or(QString());
    // The kind is read from the id itself: one containing "Quiz" counts as a quiz, and anything
    // else, an unset id included, as a test.
    const QString testOrQuiz = docid.contains(QStringLiteral("Quiz")) ? QStringLiteral("Quiz") : QStringLiteral("Test");
    const auto questions =
        co_await services::GetFavAnswerDetail::getFavAnswerDetail(m_part, questionTitle, testOrQuiz, docid);
    if (!self)
        co_return;
    // Released before the empty check, so a failed fetch does not leave the cards dead and the
    // learner can press again.
    m_opening = false;
    if (questions.empty())
        co_return; // nothing to show: the detail failed or came back empty
    auto &test = state::testState();
    test.currentTest.clear();
    QWidget *sheet = nullptr;
    if (test.testPart == core::TestPart::reading)
        sheet = new ReadingAnswer(questions.front(), true, true);
    else
        sheet = new ListeningAnswer(questions.front(), true, true);
    auto *holder = new ui::BottomSheet(this, sheet, true);
    holder->setObjectName(QStringLiteral("answerSheet"));
    holder->setHeightFraction(kSheetHeight);
    // The card that opened the sheet may be gone once it closes (the list was redrawn):
    // the keyboard then starts again at the list's first control.
    connect(holder, &ui::ModalOverlay::finished, this, [this] {
        // Put off to the next turn of the event loop, so the focus is looked at after the closing
        // has been dealt with. If it is already inside the body it is left there.
        QTimer::singleShot(0, this, [this] {
            if (!body()->isAncestorOf(QApplication::focusWidget()))
                if (auto *first = body()->findChild<QAbstractButton *>())
                    first->setFocus(Qt::OtherFocusReason);
        });
    });
    holder->open();
}

} // namespace quintavel::screens
