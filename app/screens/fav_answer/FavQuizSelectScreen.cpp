/*
 * Pairs the quiz part list with the normalQuiz action type and leaves everything else to
 * FavPartScreen.
 */
#include "screens/fav_answer/FavQuizSelectScreen.h"

#include "screens/fav_answer/FavPartCollectionView.h"

namespace quintavel::screens {

FavQuizSelectScreen::FavQuizSelectScreen(QWidget *parent)
    : FavPartScreen(core::ActionType::normalQuiz, new FavQuizPartCollectionView, parent)
{
    setObjectName(QStringLiteral("FavQuizSelectScreen"));
}

} // namespace quintavel::screens
