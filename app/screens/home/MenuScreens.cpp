/*
 * Creates the screens behind the menu entries, so the menu pages can name plain functions without
 * including every screen's header. Each call makes a new screen and passes it no parent, so
 * ownership is up to the caller.
 */
#include "screens/home/MenuScreens.h"

#include "screens/course/CourseScreen.h"
#include "screens/ebook/EbookScreen.h"
#include "screens/fav_answer/FavAnswerScreen.h"
#include "screens/mistakes/MistakeNotebookScreen.h"
#include "screens/quiz/QuizSelectPartScreen.h"
#include "screens/test/TestSelection.h"
#include "screens/web_vocab/WebVocabScreen.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens::menu {

QWidget *testSelection() { return new TestSelection; }
QWidget *quizSelectPartScreen() { return new QuizSelectPartScreen; }
QWidget *webVocabScreen() { return new WebVocabScreen; }
QWidget *favAnswerScreen() { return new FavAnswerScreen; }
QWidget *mistakeNotebookScreen() { return new MistakeNotebookScreen; }

// Takes an argument, unlike the others, so a menu entry has to wrap it in a lambda.
QWidget *courseScreen(const QString &courseTitle) { return new CourseScreen(courseTitle); }

QWidget *ebookScreen() { return new EbookScreen; }

} // namespace quintavel::screens::menu
