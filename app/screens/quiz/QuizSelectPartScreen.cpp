#include "screens/quiz/QuizSelectPartScreen.h"

#include "screens/quiz/QuizCollectionView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

QuizSelectPartScreen::QuizSelectPartScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("ควิซโทอิค"), nullptr, parent)
{
    setObjectName("QuizSelectPartScreen");
    topBar()->setCloseIcon("close-circle");
    setBody(new QuizCollectionView);
}

void QuizSelectPartScreen::showEvent(QShowEvent *event)
{
    // Coming back from another area (a quiz cut from a test, favourites) restores the mode.
    state::testState().actionType = core::ActionType::normalQuiz;
    ui::PlainScreen::showEvent(event);
}

} // namespace quintavel::screens
