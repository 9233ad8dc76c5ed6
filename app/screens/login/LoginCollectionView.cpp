/*
 * Stacks an icon, the name, an invitation and the QR panel in one column. The panel is a complete
 * sign-in of its own, and this view only gives it a place and a size.
 */
#include "screens/login/LoginCollectionView.h"

#include "screens/login/DesktopLogin.h"
#include "ui/Icon.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

LoginCollectionView::LoginCollectionView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginCollectionView"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(ui::Spacing::s);
    // Equal stretches here and at the end keep the content vertically centred when the window is
    // taller than it.
    column->addStretch(1);

    column->addWidget(new ui::IconLabel(QStringLiteral("email-open-heart-outline"), ui::Colors::primary, 96, this), 0,
                      Qt::AlignHCenter);
    column->addWidget(ui::Theme::apply(new QLabel(QStringLiteral("Quintavel"), this), ui::TextRole::BodyLarge), 0,
                      Qt::AlignHCenter);
    auto *invitation = new QLabel(QStringLiteral("เข้าสู่ระบบเพื่อเชื่อมโยง ประสบการณ์การใช้งานให้ดียิ่งขึ้น"), this);
    invitation->setAlignment(Qt::AlignCenter);
    // Without wrapping, the long sentence would set the column's minimum width.
    invitation->setWordWrap(true);
    column->addWidget(ui::Theme::apply(invitation, ui::TextRole::BodyMedium));

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("desktopQRCode"));
    // The fixed square keeps the column from shifting when the panel switches between its loading,
    // code and expired pages.
    m_box->setFixedSize(kPanelSide, kPanelSide);
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    // The panel fetches its first code in its constructor, so building this view already starts a
    // countdown and a room connection.
    m_panel = new DesktopLogin(m_box);
    boxLayout->addWidget(m_panel);
    column->addWidget(m_box, 0, Qt::AlignHCenter);

    column->addStretch(1);
}

} // namespace quintavel::screens
