/*
 * Ties the corner radius to the button's height: a resize recomputes half the height and rewrites
 * the style sheet only when that number has changed.
 */
#include "ui/PillButton.h"

#include "ui/Theme.h"

namespace quintavel::ui {

PillButton::PillButton(const QString &text, const QColor &color, QWidget *parent)
    : QPushButton(text, parent), m_color(color)
{
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::font(TextRole::TitleMedium));
    restyle();
}

void PillButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    restyle();
}

void PillButton::restyle()
{
    // A height of 41 gives radius 20, and a height of 0 still gives 1, so the -1 that m_radius
    // starts with never matches and the constructor's call sets the first style.
    const int radius = qMax(1, height() / 2);
    if (radius == m_radius)
        return;
    m_radius = radius;
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %2px;"
                                 " padding: 0 16px; }"
                                 "QPushButton:hover, QPushButton:focus { background: %3; }")
                      .arg(m_color.name())
                      .arg(radius)
                      .arg(m_color.darker(115).name()));
}

} // namespace quintavel::ui
