#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// "ข้อที่ตอบผิด": the mistake notebook, for a signed-in learner (the not-signed-in
// screen otherwise).
class MistakeNotebookScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    static constexpr const char *title = "ข้อที่ตอบผิด";

    explicit MistakeNotebookScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
