#pragma once

#include <QPushButton>

namespace quintavel::screens {

// The sign-in button of the not-signed-in screen: a wide rounded bar that opens the
// sign-in page.
class LoginRequestButton : public QPushButton {
    Q_OBJECT
public:
    explicit LoginRequestButton(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
