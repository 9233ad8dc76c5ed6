#pragma once

#include <QPushButton>

namespace quintavel::screens {

// The "submit" pill at the left of both test top bars.
class SubmitButton : public QPushButton {
public:
    explicit SubmitButton(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
