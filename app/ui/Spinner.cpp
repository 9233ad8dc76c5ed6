/*
 * Draws a three-quarter arc that turns while the widget is shown. Showing starts a timer and
 * hiding stops it; each tick advances the angle and requests a repaint, which reads that angle.
 */
#include "ui/Spinner.h"

#include "ui/Theme.h"

#include <QPainter>

namespace quintavel::ui {

Spinner::Spinner(QWidget *parent, int diameter, QColor color)
    : QWidget(parent), m_diameter(diameter), m_color(color.isValid() ? color : Colors::primary)
{
    setObjectName(QStringLiteral("spinner"));
    setAccessibleName(QStringLiteral("loading"));
    setFixedSize(diameter, diameter);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 6 degrees every 16 ms makes 60 steps a turn, a little under a second. The modulo keeps
        // the angle within 0 to 354.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(3.0, m_diameter / 10.0);
    // A pen is centred on its path, so the arc moves in by half the stroke to stay unclipped:
    // diameter 36 gives a 3.6 stroke and a 1.8 inset.
    const QRectF r = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPen pen(m_color, stroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // Qt angles are in 1/16 degree, counter-clockwise from 3 o'clock.
    p.drawArc(r, -m_angle * 16, 270 * 16);
}

} // namespace quintavel::ui
