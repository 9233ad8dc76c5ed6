/*
 * Shows a card for each quiz title it is given and opens a dialog on a tap. The choice made there
 * first sets the shared test state to a new attempt or to answers only, then pushes the quiz page.
 * This view stays under that page, and its titles do not change after construction.
 */
#include "screens/quiz/QuizTitleCollectionView.h"

#include "screens/common/CustomDialog.h"
#include "screens/quiz/QuizSectionPage.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/Navigator.h"

#include <QPointer>

namespace quintavel::screens {

QuizTitleCollectionView::QuizTitleCollectionView(std::vector<core::TitlePageDataModel> titles, bool partHasQuizzes,
                                                 QWidget *parent)
    : QuizCardGrid(partHasQuizzes ? QStringLiteral("ทำครบทุกควิซของพาร์ทนี้แล้ว") : QString(), parent),
      m_titles(std::move(titles))
{
    setObjectName("QuizTitleCollectionView");
    for (const auto &title : m_titles) {
        // A title without a section gets an empty second line.
        auto *card = addCard(cardTitle(title), title.testSection.value_or(QString()));
        card->setObjectName("quizTitleCard");
        connect(card, &QAbstractButton::clicked, this, [this, title] { openDialog(title); });
    }
}

QString QuizTitleCollectionView::cardTitle(const core::TitlePageDataModel &title)
{
    return title.quizNumber ? QStringLiteral("Quiz ") + QString::number(*title.quizNumber) : QStringLiteral("Quiz");
}

void QuizTitleCollectionView::openDialog(const core::TitlePageDataModel &title)
{
    // Guarded because the choice comes later, when the navigator may be gone. The actions hold
    // this pointer and a copy of the title but not the view, so they still work if the list is
    // rebuilt while the dialog is open.
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    auto open = [navigator, title](core::TestStatus status) {
        auto &test = state::testState();
        // The state has to be set before the page is pushed, since the page takes its mode from
        // there. Reading answers also clears what was entered before, so an earlier quiz's answers
        // do not show up in this one.
        if (status == core::TestStatus::newTest) {
            test.startNewAttempt();
        } else {
            test.testStatus = status;
            test.clearUserAnswer();
        }
        if (navigator)
            navigator->push(new QuizSectionPage(title));
    };
    const QList<CustomDialog::Action> actions{
        {QStringLiteral("ทำควิซ"), [open] { open(core::TestStatus::newTest); }, ui::AlertDialog::ActionStyle::Primary},
        {QStringLiteral("ดูเฉลย"), [open] { open(core::TestStatus::onlySeeAnswer); }},
        {QStringLiteral("ยกเลิก"), {}},
    };
    CustomDialog::showCustomDialog(actions, QStringLiteral("คุณสามารถเข้าทำควิซ หรือจะดูเฉลยละเอียดของควิซอย่างเดียวก็ได้"),
                                   this, QStringLiteral("ทำควิซ หรือดูเฉลย"));
}

} // namespace quintavel::screens
