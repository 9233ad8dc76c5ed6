#include "screens/quiz/FinishQuizScreen.h"

#include "screens/quiz/FinishQuizTitleCollectionView.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

FinishQuizScreen::FinishQuizScreen(QWidget *parent) : ui::PlainScreen(QStringLiteral("ควิซที่ทำแล้ว"), nullptr, parent)
{
    setObjectName("FinishQuizScreen");
    topBar()->setCloseIcon("close-circle");
    setBody(new FinishQuizTitleCollectionView(state::Providers::get<state::TestAndQuizProvider>().finishedQuizzes));
}

} // namespace quintavel::screens
