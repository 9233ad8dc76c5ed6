/*
 * Loads the app's shared library and gives it one plain widget to build its interface in. An
 * engine is handed out only once the library has loaded and its entry symbol was found; the view
 * controller made from it later calls that entry with the view, the services and the project's
 * paths and arguments. The controller reads these from its engine at that moment, so the engine
 * must still exist when runApp is called.
 */
#include "quintavel/engine/Engine.h"

#include "quintavel/api/AppHost.h"
#include "quintavel/api/ServiceRegistry.h"

#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace quintavel::engine {

Engine::Engine(EngineProject project) : m_project(std::move(project))
{
    m_services = new api::ServiceRegistry(this);
}

Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const EngineProject &project, QString *error)
{
    std::unique_ptr<Engine> engine(new Engine(project));
    engine->m_appLibrary.setFileName(project.appLibraryPath);
    if (!engine->m_appLibrary.load()) {
        if (error)
            *error = engine->m_appLibrary.errorString();
        return nullptr;
    }
    // Checked up front because runApp calls the resolved entry without testing it for null.
    if (!engine->m_appLibrary.resolve(api::kAppEntrySymbol)) {
        if (error)
            *error = QStringLiteral("%1 has no entry operation").arg(project.appLibraryPath);
        return nullptr;
    }
    return engine;
}

api::PluginRegistrar Engine::registrarFor(const QString &pluginName) const
{
    return api::PluginRegistrar(pluginName, m_services);
}

std::unique_ptr<ViewController> Engine::createViewController(int width, int height)
{
    return std::unique_ptr<ViewController>(new ViewController(this, width, height));
}

ViewController::ViewController(Engine *engine, int width, int height) : m_engine(engine)
{
    m_view = new QWidget;
    m_view->setObjectName("engineView");
    m_view->resize(width, height);
    auto *layout = new QVBoxLayout(m_view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

ViewController::~ViewController()
{
    // A parent widget that took the view deletes it along with itself; the guarded pointer is then
    // null and this delete does nothing.
    delete m_view.data();
}

int ViewController::runApp()
{
    auto entry = reinterpret_cast<api::AppEntryFunction>(m_engine->m_appLibrary.resolve(api::kAppEntrySymbol));
    api::AppHost host;
    host.view = m_view;
    host.services = m_engine->m_services;
    host.dataPath = m_engine->m_project.dataPath;
    host.assetsPath = m_engine->m_project.assetsPath;
    host.arguments = m_engine->m_project.entryArguments;
    return entry(&host);
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
}

void ViewController::forceRedraw()
{
    // A frame is rendered on the event loop, after the app's pending start-up steps.
    QTimer::singleShot(0, this, [this] {
        if (!m_view)
            return;
        m_view->grab(); // lays out and paints the whole tree once, off screen
        // The callback is taken out before it runs, so it fires once and may itself set the one
        // for the next frame.
        if (auto callback = std::exchange(m_nextFrame, {}))
            callback();
    });
}

} // namespace quintavel::engine
