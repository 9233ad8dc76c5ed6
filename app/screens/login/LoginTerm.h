#pragma once

#include <QLabel>

namespace quintavel::screens {

// The acceptance line of the sign-in page. Only its two links react to the mouse
// (hand cursor, underlined); each opens its page in the browser.
class LoginTerm : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;

    explicit LoginTerm(QWidget *parent = nullptr);

    // Opens address in the browser; logs "Could not launch " + address when it cannot.
    static void _launchURL(const QString &address);
};

} // namespace quintavel::screens
