#include "screens/home/MenuScreens.h"

#include "screens/fav_answer/FavAnswerScreen.h"
#include "screens/test/TestSelection.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens::menu {

QWidget *testSelection() { return new TestSelection; }
QWidget *quizSelectPartScreen() { return new ui::PlainScreen(QStringLiteral("Quiz")); }
QWidget *webVocabScreen() { return new ui::PlainScreen(QStringLiteral("คำศัพท์")); }
QWidget *favAnswerScreen() { return new FavAnswerScreen; }

QWidget *courseScreen(const QString &courseTitle, const QString &entryTitle)
{
    auto *screen = new ui::PlainScreen(entryTitle);
    screen->setProperty("courseTitle", courseTitle);
    return screen;
}

QWidget *ebookScreen() { return new ui::PlainScreen(QStringLiteral("E-book")); }

} // namespace quintavel::screens::menu
