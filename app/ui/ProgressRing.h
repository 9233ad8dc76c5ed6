#pragma once

// A circular progress ring with a text in its centre. setValue() animates from the
// current value to the new one (0 ms: at once).

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace quintavel::ui {

class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget *parent = nullptr, int diameter = 96);

    // Fraction filled, 0..1 (clamped).
    void setValue(double fraction, int animationMs = 0);
    double value() const { return m_target; }
    double shownValue() const { return m_shown; }

    void setCenterText(const QString &text);
    QString centerText() const { return m_text; }
    void setCenterFont(const QFont &font);
    void setColors(const QColor &ring, const QColor &track);
    void setStrokeWidth(qreal width);
    void setDiameter(int diameter);

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_target = 0;
    double m_shown = 0;
    QString m_text;
    QFont m_font;
    QColor m_ring;
    QColor m_track;
    qreal m_stroke = 8;
    int m_diameter;
    QPointer<QVariantAnimation> m_animation;
};

} // namespace quintavel::ui
