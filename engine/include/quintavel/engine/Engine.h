#pragma once

#include "quintavel/engine/EngineProject.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include <QWidget>

namespace quintavel::api { class ServiceRegistry; class PluginRegistrar; }

namespace quintavel::engine {

class ViewController;

// Runs the app library: loads it from the data folder, owns the service registry the
// plug-ins publish into, and starts the app's entry operation inside a view.
class Engine : public QObject {
    Q_OBJECT
public:
    // Null (with `error` set) when the app library cannot be loaded or lacks its entry.
    static std::unique_ptr<Engine> create(const EngineProject &project, QString *error = nullptr);
    ~Engine() override;

    const EngineProject &project() const { return m_project; }
    api::ServiceRegistry *services() const { return m_services; }
    api::PluginRegistrar registrarFor(const QString &pluginName) const;

    // The view the app draws into, sized to the host's client area.
    std::unique_ptr<ViewController> createViewController(int width, int height);

private:
    explicit Engine(EngineProject project);
    EngineProject m_project;
    QLibrary m_appLibrary;
    api::ServiceRegistry *m_services = nullptr;
    friend class ViewController;
};

class ViewController : public QObject {
    Q_OBJECT
public:
    ~ViewController() override;
    QWidget *view() const { return m_view; }
    Engine *engine() const { return m_engine; }

    // Runs the app's entry operation; returns its result code.
    int runApp();
    // Called once, after the next frame of the view has been rendered.
    void setNextFrameCallback(std::function<void()> callback);
    // Renders a frame now (layouts settle, the view paints once into a back buffer).
    void forceRedraw();

private:
    friend class Engine;
    ViewController(Engine *engine, int width, int height);
    Engine *m_engine;
    QPointer<QWidget> m_view;
    std::function<void()> m_nextFrame;
};

} // namespace quintavel::engine
