#pragma once

// The screens the menu entries open, one function each. An area whose screen is not
// built yet returns a plain screen with the entry's title; swapping in the real screen
// is a change of one line here.

#include <QString>

class QWidget;

namespace quintavel::screens::menu {

QWidget *testSelection();          // "ข้อสอบ"
QWidget *quizSelectPartScreen();   // "Quiz"
QWidget *webVocabScreen();         // "คำศัพท์"
QWidget *favAnswerScreen();        // "คำตอบที่บันทึกไว้"
QWidget *mistakeNotebookScreen();  // "ข้อที่ตอบผิด"
// `courseTitle` selects the course requested and is the screen's title.
QWidget *courseScreen(const QString &courseTitle);
QWidget *ebookScreen();            // "E-book"

} // namespace quintavel::screens::menu
