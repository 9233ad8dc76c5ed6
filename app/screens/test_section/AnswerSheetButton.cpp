/*
 * A button that opens a bottom sheet holding a spinner, then starts a favourite lookup that swaps
 * the spinner for the finished content. The lookup runs as a free coroutine tied to the holder
 * widget, not to the button.
 */
#include "screens/test_section/AnswerSheetButton.h"

#include "services/fav_answer/GetTestFavAnswer.h"
#include "state/TestAndQuizProvider.h"
#include "ui/BottomSheet.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"

#include <QCoro/QCoroTask>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
// A fraction of the height: 0.9 is 90 percent.
constexpr double kSheetHeight = 0.9;

// Question and factory are copies, so they stay valid across the wait even if the button is
// destroyed.
QCoro::Task<void> fillSheet(QPointer<QWidget> holder, core::Questions question,
                            AnswerSheetButton::SheetFactory factory)
{
    const auto &provider = state::testState();
    const QString result = co_await services::GetTestFavAnswer::getTestFavAnswer(
        provider.selectedPart, question.titleText(), core::json_fields::textOrEmpty(question.quizContentID));
    if (!holder)
        co_return; // the sheet was closed while asking
    // The cast relies on openSheet giving the holder a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(holder->layout());
    // Empties the layout, which takes the spinner away; a layout item does not own its widget, so
    // both are deleted.
    while (auto *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Any result other than "success" builds the sheet as not a favourite.
    layout->addWidget(factory(question, result == QStringLiteral("success")), 1);
}
} // namespace

AnswerSheetButton::AnswerSheetButton(const core::Questions &question, SheetFactory factory, QWidget *parent)
    : QPushButton(QStringLiteral("ดูเฉลยละเอียด"), parent), m_question(question), m_factory(std::move(factory))
{
    setObjectName(QStringLiteral("answerSheetButton"));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    // The 25px corner radius below is half of this height, which gives fully round ends; change
    // them together.
    setFixedHeight(50);
    setFont(ui::Theme::font(ui::TextRole::LabelSmall));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 25px; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:focus { border: 3px solid %3; }")
                      .arg(ui::Colors::slate.name(), ui::Colors::slate.lighter(130).name(),
                           ui::Colors::primaryLight.name()));
    connect(this, &QPushButton::clicked, this, &AnswerSheetButton::openSheet);
}

void AnswerSheetButton::openSheet()
{
    // A second click while the sheet is open does nothing; the flag is released when the sheet
    // finishes.
    if (m_sheetOpen)
        return;
    m_sheetOpen = true;

    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("answerSheetHolder"));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *spinner = new ui::Spinner(holder, 60);
    spinner->setObjectName(QStringLiteral("favouriteLookupSpinner"));
    spinner->setFixedSize(60, 60);
    layout->addWidget(spinner, 0, Qt::AlignCenter);

    m_sheet = new ui::BottomSheet(this, holder, true);
    m_sheet->setObjectName(QStringLiteral("answerSheet"));
    m_sheet->setHeightFraction(kSheetHeight);
    connect(m_sheet, &ui::ModalOverlay::finished, this, [this] {
        // Reset before the signal, so a receiver may open the sheet again at once.
        m_sheetOpen = false;
        emit sheetClosed();
    });
    m_sheet->open();
    fillSheet(holder, m_question, m_factory);
}

} // namespace quintavel::screens
