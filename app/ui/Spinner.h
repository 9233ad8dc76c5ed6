#pragma once

// The waiting indicator: a turning arc, animated only while visible.

#include <QTimer>
#include <QWidget>

namespace quintavel::ui {

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget *parent = nullptr, int diameter = 36, QColor color = QColor());
    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
    int m_diameter;
    QColor m_color;
};

} // namespace quintavel::ui
