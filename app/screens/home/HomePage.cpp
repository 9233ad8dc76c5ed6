#include "screens/home/HomePage.h"

#include "screens/home/MenuScreens.h"

namespace quintavel::screens {

HomePage::HomePage(QWidget *parent)
    : ui::MenuPage(QStringLiteral("Quintavel โทอิค"), QStringLiteral("flower"),
                   {
                       {QStringLiteral("ข้อสอบ"), menu::testSelection},
                       {QStringLiteral("Quiz"), menu::quizSelectPartScreen},
                       {QStringLiteral("คำศัพท์"), menu::webVocabScreen},
                       {QStringLiteral("คำตอบที่บันทึกไว้"), menu::favAnswerScreen},
                       {QStringLiteral("ข้อที่ตอบผิด"), menu::mistakeNotebookScreen},
                   },
                   parent)
{
    setObjectName(QStringLiteral("HomePage"));
}

} // namespace quintavel::screens
