#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The finished quizzes of the open part, as the part's quiz list last read them.
class FinishQuizScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit FinishQuizScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
