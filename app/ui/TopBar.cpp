/*
 * Lays out a fixed-height bar with a close button, a title that takes the free width, and added
 * actions after it. A click on the close button first emits closeRequested() and then, unless that
 * is switched off, closes the screen holding the bar. setDark() changes the bar's colours and the
 * icon's tint together.
 */
#include "ui/TopBar.h"

#include "ui/IconButton.h"
#include "ui/OverlayScreen.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quintavel::ui {

TopBar::TopBar(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("topBar"));
    // A QWidget subclass does not paint its style-sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(56);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(Spacing::s, 0, Spacing::m, 0);
    m_layout->setSpacing(Spacing::s);

    m_close = new IconButton(QStringLiteral("close"), QStringLiteral("close"), QStringLiteral("closeButton"), this);
    m_layout->addWidget(m_close);

    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    Theme::apply(m_title, TextRole::TitleMedium);
    m_layout->addWidget(m_title, 1);

    // Must follow the creation of m_close, which setDark() recolours.
    setDark(false);
    connect(m_close, &IconButton::clicked, this, [this] {
        emit closeRequested();
        // Read after the signal, so a directly connected slot can still call
        // setClosesScreen(false) in time for this click.
        if (m_closesScreen)
            ScreenRoute::close(this);
    });
}

void TopBar::setTitle(const QString &title) { m_title->setText(title); }
QString TopBar::title() const { return m_title->text(); }

void TopBar::setCloseIcon(const QString &iconName) { m_close->setIcon(iconName); }

void TopBar::addAction(QWidget *action)
{
    action->setParent(this);
    m_layout->addWidget(action);
}

void TopBar::setDark(bool dark)
{
    const QColor bg = dark ? Colors::slate : Colors::surface;
    const QColor fg = dark ? Colors::onPrimary : Colors::text;
    // In the dark look the bottom border takes the background colour: the line vanishes but the
    // bar keeps the same inner height.
    setStyleSheet(QStringLiteral("QWidget#topBar { background: %1; border-bottom: 1px solid %2; }"
                                 " QLabel#topBarTitle { color: %3; }")
                      .arg(bg.name(), dark ? bg.name() : Colors::divider.name(), fg.name()));
    m_close->setIcon(m_close->iconName(), fg);
}

} // namespace quintavel::ui
