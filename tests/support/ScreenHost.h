#pragma once

#include "ui/Navigator.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

namespace quintavel::testing {

// A shown window of a given size holding a navigator, as the app's root has it, for
// tests that open screens, sheets and dialogs. Screenshots go to build/screenshots/.
class ScreenHost {
public:
    explicit ScreenHost(QSize size = {1280, 720});
    ~ScreenHost();

    QWidget *window() const { return m_window.get(); }
    ui::Navigator *navigator() const { return m_navigator; }

    // Pushes `screen` and waits until it is laid out.
    QWidget *push(QWidget *screen);
    // The open overlays' and navigator's top screen, topmost first: what the learner sees.
    QWidget *top() const;

    // Saves the window as build/screenshots/<name>-<width>x<height>.png; returns the path.
    QString screenshot(const QString &name) const;

private:
    std::unique_ptr<QWidget> m_window;
    ui::Navigator *m_navigator;
};

} // namespace quintavel::testing
