#pragma once

#include "quintavel/engine/Engine.h"

#include <QWidget>
#include <memory>

namespace quintavel::host {

// The top-level window: created hidden, holds the engine's view as its only child,
// registers the native plug-ins and shows itself when the first frame is rendered.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(engine::EngineProject project);
    ~AppWindow() override;

    bool create(const QString &title, QPoint origin, QSize size);
    QString errorString() const { return m_error; }

private:
    void registerPlugins();

    engine::EngineProject m_project;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::ViewController> m_controller;
    QString m_error;
};

} // namespace quintavel::host
