/*
 * Puts the window manager interface on one QWidget: calls go to that widget, and an event filter
 * installed on it in the constructor turns its resize events into the resized signal.
 */
#pragma once

#include "quintavel/api/WindowManager.h"

#include <QPointer>
#include <QWidget>

namespace quintavel::plugins {

class QtWindowManager : public api::WindowManager {
    Q_OBJECT
public:
    explicit QtWindowManager(QWidget *window);

    void setTitle(const QString &title) override;
    QString title() const override;
    void setTitleBarStyle(TitleBarStyle style) override;
    void setMinimumSize(QSize logical, qreal devicePixelRatio) override;
    QSize minimumSize() const override;
    void setSkipTaskbar(bool skip) override;
    void normalise() override;
    void show() override;
    bool isVisible() const override;
    qreal devicePixelRatio() const override;
    QSize size() const override;

protected:
    // Returns false for each event, so the widget still handles its resize itself.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace quintavel::plugins
