/*
 * A fixed-size button that pushes a new sign-in page on the navigator it sits in.
 */
#include "screens/login/LoginRequestButton.h"

#include "screens/login/LoginPage.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

namespace quintavel::screens {

LoginRequestButton::LoginRequestButton(QWidget *parent)
    : QPushButton(QStringLiteral("เข้าสู่ระบบ"), parent)
{
    setObjectName(QStringLiteral("loginRequestButton"));
    setAccessibleName(text());
    setProperty("variant", "primary");
    setCursor(Qt::PointingHandCursor);
    setFont(ui::Theme::font(ui::TextRole::BodyLarge));
    setFixedSize(360, 56);
    // Half of the 56 pixel height, which makes the ends full half circles.
    setStyleSheet(QStringLiteral("border-radius: 28px;"));
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at the click, when the button is in its final place; without a navigator the
        // click does nothing.
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new LoginPage);
    });
}

} // namespace quintavel::screens
