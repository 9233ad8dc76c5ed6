#pragma once

// The responsive-size service: screens give sizes as a percentage of the window's width
// or height; the root publishes the window size before the first screen is built and on
// every resize.

#include <QObject>
#include <QSize>

namespace quintavel::ui {

class Responsive : public QObject {
    Q_OBJECT
public:
    static Responsive &instance();

    void setWindowSize(QSize logical);
    QSize windowSize() const { return m_size; }

    // Percent of the window width / height, in logical pixels.
    static double w(double percent);
    static double h(double percent);
    static int wpx(double percent) { return qRound(w(percent)); }
    static int hpx(double percent) { return qRound(h(percent)); }

signals:
    void changed(QSize logical);

private:
    Responsive() = default;
    QSize m_size{1280, 720};
};

} // namespace quintavel::ui
