#pragma once

// Material Design icons: SVG files from assets/icons, drawn in one colour at any size.

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace quintavel::ui {

class Icon {
public:
    // `name` is the file name without ".svg" (e.g. "home", "close"). A missing file gives
    // a null pixmap. Pixmaps are cached and drawn at the screen's pixel ratio.
    static QPixmap pixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio = 0);
    static QIcon icon(const QString &name, const QColor &color, int size = 24);
    static bool exists(const QString &name);
};

// A label showing one tinted icon.
class IconLabel : public QLabel {
    Q_OBJECT
public:
    IconLabel(const QString &name, const QColor &color, int size, QWidget *parent = nullptr);
    void setIcon(const QString &name, const QColor &color);
    QString iconName() const { return m_name; }

private:
    QString m_name;
    int m_size;
};

} // namespace quintavel::ui
