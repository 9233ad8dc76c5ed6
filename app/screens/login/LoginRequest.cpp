/*
 * Tells the learner to sign in first and offers the button for it. The screen can be embedded in a
 * page or pushed on the navigator, and its back key acts only in the second case.
 */
#include "screens/login/LoginRequest.h"

#include "screens/login/LoginRequestButton.h"
#include "ui/Icon.h"
#include "ui/KeyActions.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

LoginRequest::LoginRequest(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginRequest"));
    setProperty("surface", "background");
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // Lets the screen take keyboard focus by click or Tab.
    setFocusPolicy(Qt::StrongFocus);
    ui::KeyActions::bind(this, QStringLiteral("signIn.back"), [this] {
        auto *navigator = ui::Navigator::of(this);
        // Embedded in another page, this widget is not the top screen, and popping would close the
        // page around it. The last screen on the stack is kept as well.
        if (navigator && navigator->top() == this && navigator->canPop())
            navigator->pop();
    });

    auto *column = new QVBoxLayout(this);
    column->setSpacing(ui::Spacing::m);
    column->addStretch(1);
    auto *icon = new ui::IconLabel(QStringLiteral("close-octagon-outline"), ui::Colors::mutedText, 120, this);
    icon->setObjectName(QStringLiteral("loginRequestIcon"));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    for (const QString &line : {QStringLiteral("ไม่สามารถดึงข้อมูลได้"), QStringLiteral("กรุณาเข้าสู่ระบบก่อน")}) {
        auto *label = ui::Theme::apply(new QLabel(line, this), ui::TextRole::BodyLarge);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label, 0, Qt::AlignHCenter);
    }
    column->addSpacing(ui::Spacing::s);
    column->addWidget(new LoginRequestButton(this), 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace quintavel::screens
