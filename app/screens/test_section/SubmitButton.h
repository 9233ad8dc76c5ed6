#pragma once

#include <QPushButton>

namespace quintavel::screens {

// The "submit" pill at the left of both test top bars.
class SubmitButton : public QPushButton {
public:
    explicit SubmitButton(QWidget *parent = nullptr);
    // Another word for the pill (an exam's "ส่งข้อสอบ"); the pill widens to hold it.
    void setLabel(const QString &label);
};

} // namespace quintavel::screens
