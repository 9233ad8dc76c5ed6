/*
 * Shows the finished quizzes that the shared test state holds, without starting a read of its own.
 * The constructor connects to the state's change signal and then fills the body once by hand. From
 * then on each signal swaps in a spinner, a failure line or a freshly built card view.
 */
#include "screens/quiz/FinishQuizScreen.h"

#include "screens/quiz/FinishQuizTitleCollectionView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

FinishQuizScreen::FinishQuizScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("ควิซที่ทำแล้ว"), nullptr, parent), m_view(new ui::FutureView)
{
    setObjectName("FinishQuizScreen");
    topBar()->setCloseIcon("close-circle");
    m_view->setObjectName(QStringLiteral("finishedQuizLoader"));
    setBody(m_view);
    connect(&state::testState(), &state::TestAndQuizProvider::finishedQuizzesChanged,
            this, &FinishQuizScreen::follow);
    // The signal tells of later changes only; this call shows the present state.
    follow();
}

void FinishQuizScreen::follow()
{
    const auto &test = state::testState();
    // Loading is checked first, so a new read hides older cards. A failed read that still has
    // quizzes in the state falls through to the cards.
    if (test.finishedQuizzesLoading())
        m_view->showWaiting();
    else if (test.finishedQuizzesFailed && test.finishedQuizzes.empty())
        m_view->showContent(ui::loadFailedLine());
    else
        m_view->showContent(new FinishQuizTitleCollectionView(test.finishedQuizzes));
}

} // namespace quintavel::screens
