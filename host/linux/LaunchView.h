#pragma once

#include <QColor>
#include <QWidget>

namespace quintavel::host {

// What the window shows from its first frame until the app's own screen is ready: the
// app's launch look, described by the app in its assets (launch.json) and painted
// without fonts, styles or images, so that the first frame costs next to nothing.
class LaunchView : public QWidget {
    Q_OBJECT
public:
    explicit LaunchView(const QString &assetsPath, QWidget *parent = nullptr);

    QColor background() const { return m_background; }

    // The background named by the launch file at `path` ({"background": "#rrggbb"});
    // `fallback` when the file is missing, unreadable or names no opaque colour.
    static QColor backgroundFrom(const QString &path, const QColor &fallback);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};

} // namespace quintavel::host
