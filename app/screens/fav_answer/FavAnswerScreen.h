#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// "คำตอบที่บันทึกไว้": the saved answers, of quizzes or of tests.
class FavAnswerScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit FavAnswerScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
