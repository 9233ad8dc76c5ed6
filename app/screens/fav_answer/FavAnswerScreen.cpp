/*
 * Offers the choice between saved quiz answers and saved test answers. Labels and factories are
 * matched by position, so the two lists must keep the same order and length; each factory makes a
 * new screen when it is called.
 */
#include "screens/fav_answer/FavAnswerScreen.h"

#include "screens/fav_answer/FavQuizSelectScreen.h"
#include "screens/fav_answer/FavTestRcOrLc.h"
#include "ui/HomeCollectionView.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

FavAnswerScreen::FavAnswerScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("คำตอบที่บันทึกไว้"), nullptr, parent)
{
    setObjectName(QStringLiteral("FavAnswerScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(new ui::HomeCollectionView({QStringLiteral("Quiz"), QStringLiteral("Test")}, QStringLiteral("star"),
                                       ui::Colors::primary,
                                       {[] { return new FavQuizSelectScreen; }, [] { return new FavTestRcOrLc; }}));
}

} // namespace quintavel::screens
