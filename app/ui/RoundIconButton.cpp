/*
 * Sizes the button from its icon and draws the circle through a style sheet, with lighter shades
 * for hover and focus.
 */
#include "ui/RoundIconButton.h"

namespace quintavel::ui {

RoundIconButton::RoundIconButton(const QString &iconName, const QString &accessibleName, const QString &objectName,
                                 const QColor &background, QWidget *parent, int iconSize)
    : IconButton(iconName, accessibleName, objectName, parent, Qt::white, iconSize)
{
    // An icon size of 30 gives a diameter of 44 and a radius of 22, which makes the box a circle.
    const int diameter = iconSize + 14;
    setFixedSize(diameter, diameter);
    // HexArgb keeps the alpha of a translucent background; the focus border is written without
    // alpha and is opaque.
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: %1px; background: %2; }"
                                 "QToolButton:hover { background: %3; }"
                                 "QToolButton:focus { border: 2px solid %4; }")
                      .arg(diameter / 2)
                      .arg(background.name(QColor::HexArgb), background.lighter(120).name(QColor::HexArgb),
                           background.lighter(170).name()));
}

} // namespace quintavel::ui
