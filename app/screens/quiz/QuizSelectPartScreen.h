#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The quiz area: one card per part label. Showing it puts the test state in the
// quiz-by-part mode.
class QuizSelectPartScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit QuizSelectPartScreen(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace quintavel::screens
