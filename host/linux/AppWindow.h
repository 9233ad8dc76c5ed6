#pragma once

#include "quintavel/engine/EngineProject.h"
#include "quintavel/engine/quintavel_engine.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QStackedLayout;

namespace quintavel::host {

class LaunchView;

// The top-level window. It is on the screen at once with the app's launch look; once
// that first frame is there it loads the app through the engine, registers the native
// plug-ins, and swaps the engine's view in when the app has rendered its first frame:
// one window throughout, never hidden, never resized. It drives the engine through the
// engine's C interface only, step for step as the Windows host does, so every run on
// Linux exercises that interface.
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
    // The app could not be loaded (errorString() says why). An app whose entry operation
    // fails is the engine's to report: it ends the event loop with exit code 1.
    void failed();

private:
    void startApp();
    void showApp();
    void fail(const QString &error);
    static void registerPlugins(QuintavelEngineRef engine);

    engine::EngineProject m_project;
    QuintavelViewControllerRef m_controller = nullptr; // owns the engine
    bool m_starting = false;
    QStackedLayout *m_pages = nullptr;
    QPointer<LaunchView> m_launch;
    QString m_error;
};

} // namespace quintavel::host
