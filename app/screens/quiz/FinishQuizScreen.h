#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The finished quizzes of the open part, as the part's quiz list last read them. Opened
// while that read is under way, it waits for it (a spinner), and it follows every later
// read of the list while it shows.
class FinishQuizScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit FinishQuizScreen(QWidget *parent = nullptr);
    ui::FutureView *view() const { return m_view; }

private:
    void follow();

    ui::FutureView *m_view;
};

} // namespace quintavel::screens
