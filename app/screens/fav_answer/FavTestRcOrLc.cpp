/*
 * Pairs the Listening and Reading list with the test action type; FavPartScreen does the rest.
 */
#include "screens/fav_answer/FavTestRcOrLc.h"

#include "screens/fav_answer/FavPartCollectionView.h"

namespace quintavel::screens {

FavTestRcOrLc::FavTestRcOrLc(QWidget *parent)
    : FavPartScreen(core::ActionType::test, new FavTestRcOrLcCollectionView, parent)
{
    setObjectName(QStringLiteral("FavTestRcOrLc"));
}

} // namespace quintavel::screens
