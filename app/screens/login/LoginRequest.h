#pragma once

#include <QWidget>

namespace quintavel::screens {

// The not-signed-in screen: says that nothing can be shown before signing in and
// offers the sign-in button. It stands in for the signed-in pages and is pushed by the
// sign-in dialog; when pushed, Escape returns to the screen below.
class LoginRequest : public QWidget {
    Q_OBJECT
public:
    explicit LoginRequest(QWidget *parent = nullptr);

};

} // namespace quintavel::screens
