/*
 * A tool button that remembers its icon's name, colour and size, so the icon can be swapped later
 * without giving the tint again.
 */
#include "ui/IconButton.h"

#include "ui/Icon.h"
#include "ui/Theme.h"

namespace quintavel::ui {

IconButton::IconButton(const QString &iconName, const QString &accessibleName, const QString &objectName,
                       QWidget *parent, const QColor &color, int iconSize)
    : QToolButton(parent), m_color(color.isValid() ? color : Colors::text), m_size(iconSize)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(iconSize, iconSize));
    setIcon(iconName, m_color);
}

void IconButton::setIcon(const QString &iconName, const QColor &color)
{
    m_icon = iconName;
    // An invalid colour keeps the current tint; a valid one also becomes the tint for later calls.
    if (color.isValid())
        m_color = color;
    QToolButton::setIcon(Icon::icon(iconName, m_color, m_size));
}

} // namespace quintavel::ui
