#pragma once

#include "quintavel/engine/Engine.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QStackedLayout;

namespace quintavel::host {

class LaunchView;

// The top-level window. It is on the screen at once with the app's launch look; once
// that first frame is there it loads the app through the engine, registers the native
// plug-ins, and swaps the engine's view in when the app has rendered its first frame:
// one window throughout, never hidden, never resized.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(engine::EngineProject project);
    ~AppWindow() override;

    // Shows the window with its launch look. False, with nothing shown, when the app
    // library is not there at all.
    bool open(const QString &title, QPoint origin, QSize size);
    QString errorString() const { return m_error; }

signals:
    // The app's own screen has taken the launch look's place.
    void appShown();
    // The app could not be loaded or started (errorString() says why).
    void failed();

private:
    void startApp();
    void showApp();
    void fail(const QString &error);
    void registerPlugins();

    engine::EngineProject m_project;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::ViewController> m_controller;
    QStackedLayout *m_pages = nullptr;
    QPointer<LaunchView> m_launch;
    QString m_error;
};

} // namespace quintavel::host
