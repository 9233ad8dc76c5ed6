#pragma once

class QWidget;

namespace quintavel::ui { class AlertDialog; }

namespace quintavel::screens {

// The course loading dialog: the centred title "ดาวน์โหลดคอร์สเรียน" over a spinner. The
// learner cannot dismiss it (neither a tap outside nor Escape): the lesson opening that
// shows it closes it.
class CourseLoadingDialog {
public:
    static ui::AlertDialog *showLoadingDialog(QWidget *context);
};

} // namespace quintavel::screens
