/*
 * Keeps two fractions: the target, set at once, and the shown one, which is what gets painted. An
 * animated change moves the shown fraction toward the target and repaints at each step, while a
 * change without a duration sets both together. Painting only reads the stored members.
 */
#include "ui/ProgressRing.h"

#include "ui/Theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

namespace quintavel::ui {

ProgressRing::ProgressRing(QWidget *parent, int diameter)
    : QWidget(parent), m_font(Theme::font(TextRole::TitleMedium)), m_ring(Colors::primary),
      m_track(Colors::primaryLight), m_diameter(diameter)
{
    setObjectName(QStringLiteral("progressRing"));
    setFixedSize(diameter, diameter);
}

void ProgressRing::setValue(double fraction, int animationMs)
{
    fraction = qBound(0.0, fraction, 1.0);
    m_target = fraction;
    // The pointer is null once an earlier animation has finished, because DeleteWhenStopped
    // deletes it. One still running must stop, or both would write m_shown.
    if (m_animation)
        m_animation->stop();
    if (animationMs <= 0) {
        m_shown = fraction;
        update();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(animationMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    // Starting from the shown fraction avoids a jump when a running move is interrupted.
    animation->setStartValue(m_shown);
    animation->setEndValue(fraction);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_shown = v.toDouble();
        update();
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ProgressRing::setCenterText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    update();
}

void ProgressRing::setCenterFont(const QFont &font)
{
    m_font = font;
    update();
}

void ProgressRing::setColors(const QColor &ring, const QColor &track)
{
    m_ring = ring;
    m_track = track;
    update();
}

void ProgressRing::setStrokeWidth(qreal width)
{
    m_stroke = width;
    update();
}

void ProgressRing::setDiameter(int diameter)
{
    m_diameter = diameter;
    setFixedSize(diameter, diameter);
    updateGeometry();
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on its path, so a stroke of 8 needs an inset of 4 to stay within the
    // widget.
    const qreal half = m_stroke / 2;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(QPen(m_track, m_stroke));
    p.drawEllipse(r);
    // At zero the round cap would still leave a dot. Angles count sixteenths of a degree and a
    // negative span runs clockwise, so 0.25 gives -1440.
    if (m_shown > 0) {
        p.setPen(QPen(m_ring, m_stroke, Qt::SolidLine, Qt::RoundCap));
        // From 12 o'clock, clockwise.
        p.drawArc(r, 90 * 16, -qRound(m_shown * 360 * 16));
    }
    if (!m_text.isEmpty()) {
        p.setPen(Colors::text);
        p.setFont(m_font);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }
}

} // namespace quintavel::ui
