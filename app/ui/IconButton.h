#pragma once

// A round icon-only button. Its accessible name is the role word given (e.g. "close",
// "play"), which is also its tooltip; tests and assistive tools find it by that name.

#include <QColor>
#include <QToolButton>

namespace quintavel::ui {

class IconButton : public QToolButton {
    Q_OBJECT
public:
    IconButton(const QString &iconName, const QString &accessibleName, const QString &objectName,
               QWidget *parent = nullptr, const QColor &color = QColor(), int iconSize = 24);
    void setIcon(const QString &iconName, const QColor &color = QColor());
    QString iconName() const { return m_icon; }

private:
    QString m_icon;
    QColor m_color;
    int m_size;
};

} // namespace quintavel::ui
