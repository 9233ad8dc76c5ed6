// The C interface over the engine, so that a host without Qt can drive it.
#include "quintavel/engine/quintavel_engine.h"

#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/engine/Engine.h"
#include "quintavel/engine/RegistrarHandle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>
#endif

using quintavel::engine::Engine;
using quintavel::engine::EngineProject;
using quintavel::engine::ViewController;

struct QuintavelPluginRegistrar {
    QuintavelEngine *owner;
    std::string name;
    quintavel::api::PluginRegistrar registrar;
};

struct QuintavelEngine {
    std::unique_ptr<Engine> engine;
    std::map<std::string, std::unique_ptr<QuintavelPluginRegistrar>> registrars;
    ViewController *controller = nullptr;
    QuintavelFrameCallback frameCallback = nullptr;
    void *frameUserData = nullptr;
    QuintavelNativeHandle topLevelWindow = nullptr; // the host's window, once it attached the view
    bool entryFailed = false;

    void applyFrameCallback()
    {
        if (!controller || !frameCallback || entryFailed)
            return;
        controller->setNextFrameCallback([callback = std::exchange(frameCallback, nullptr),
                                          userData = frameUserData] { callback(userData); });
    }
};

struct QuintavelViewController {
    std::unique_ptr<QuintavelEngine> engine;
    std::unique_ptr<ViewController> controller;
    // The host's window as the toolkit knows it, when it is not one of this process's own.
    std::unique_ptr<QWindow> foreignHost;
};

namespace {

// A host without Qt makes no application object: the engine makes the widget
// application itself, once, and keeps it for the rest of the process. Its arguments
// are not the host's (those go to the app as entry arguments).
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quintavel";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Relative paths are resolved against the executable's folder, as the host expects,
// whatever the working folder the program was started from.
QString resolved(const char *path)
{
    const QString text = QString::fromUtf8(path ? path : "");
    if (text.isEmpty() || QFileInfo(text).isAbsolute())
        return text;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(text);
}

QWidget *viewOf(QuintavelViewControllerRef controller)
{
    return controller && controller->controller ? controller->controller->view() : nullptr;
}

// The host gives physical pixels; the toolkit lays out in logical ones.
QSize logicalSize(int width, int height)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QSize(qRound(width / ratio), qRound(height / ratio));
}

// A failed entry operation leaves nothing to show: the host's loop ends with code 1.
void endHostLoopAfterFailedEntry()
{
#ifdef _WIN32
    PostQuitMessage(1);
#else
    QCoreApplication::exit(1);
#endif
}

void logComApartment()
{
#ifdef _WIN32
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    const char *apartment = "none";
    if (SUCCEEDED(CoGetApartmentType(&type, &qualifier)))
        apartment = type == APTTYPE_STA || type == APTTYPE_MAINSTA ? "single-threaded" : "multi-threaded";
    QTextStream(stdout) << "engine: COM apartment of the host's thread: " << apartment << '\n';
#endif
}

} // namespace

namespace quintavel::engine {

api::PluginRegistrar *pluginRegistrar(QuintavelPluginRegistrarRef registrar)
{
    return registrar ? &registrar->registrar : nullptr;
}

} // namespace quintavel::engine

extern "C" {

QuintavelEngineRef QuintavelEngineCreate(const QuintavelEngineProperties *properties)
{
    if (!properties || !properties->appLibraryPath)
        return nullptr;
    ensureApplication();
    logComApartment();
    // Everything the properties point to is copied here: the host may free it on return.
    EngineProject project;
    project.appLibraryPath = resolved(properties->appLibraryPath);
    project.dataPath = QFileInfo(project.appLibraryPath).absolutePath();
    project.assetsPath = resolved(properties->assetsPath);
    project.icuDataPath = resolved(properties->icuDataPath);
    for (int i = 0; i < properties->entryArgumentCount; ++i) {
        const char *argument = properties->entryArguments ? properties->entryArguments[i] : nullptr;
        project.entryArguments << QString::fromUtf8(argument ? argument : "");
    }
    QString error;
    auto engine = Engine::create(project, &error);
    if (!engine) {
        QTextStream(stderr) << "engine: " << error << '\n';
        return nullptr;
    }
    auto *handle = new QuintavelEngine;
    handle->engine = std::move(engine);
    return handle;
}

QuintavelMessengerRef QuintavelEngineGetMessenger(QuintavelEngineRef engine)
{
    // Platform messages reach the app through the service registry.
    return engine ? reinterpret_cast<QuintavelMessengerRef>(engine->engine->services()) : nullptr;
}

QuintavelViewControllerRef QuintavelViewControllerCreate(int width, int height, QuintavelEngineRef engine)
{
    std::unique_ptr<QuintavelEngine> owned(engine);
    // A view needs the widget application and a size.
    if (!owned || width <= 0 || height <= 0 || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    const QSize logical = logicalSize(width, height);
    auto controller = owned->engine->createViewController(logical.width(), logical.height());
    if (!controller || !controller->view())
        return nullptr;
    auto *handle = new QuintavelViewController;
    handle->engine = std::move(owned);
    handle->controller = std::move(controller);
    handle->engine->controller = handle->controller.get();
    handle->engine->applyFrameCallback();
    // The app starts from the event loop, once the host has registered its plug-ins and
    // attached the view.
    QTimer::singleShot(0, handle->controller.get(), [handle] {
        if (const int code = handle->controller->runApp(); code != 0) {
            QTextStream(stderr) << "engine: the app's entry operation returned " << code << '\n';
            handle->engine->entryFailed = true;
            handle->controller->setNextFrameCallback({});
            endHostLoopAfterFailedEntry();
        }
    });
    return handle;
}

QuintavelEngineRef QuintavelViewControllerGetEngine(QuintavelViewControllerRef controller)
{
    return controller ? controller->engine.get() : nullptr;
}

QuintavelViewRef QuintavelViewControllerGetView(QuintavelViewControllerRef controller)
{
    return reinterpret_cast<QuintavelViewRef>(viewOf(controller));
}

QuintavelNativeHandle QuintavelViewGetNativeWindow(QuintavelViewRef view)
{
    auto *widget = reinterpret_cast<QWidget *>(view);
    return widget ? reinterpret_cast<QuintavelNativeHandle>(widget->winId()) : nullptr;
}

void QuintavelViewControllerAttached(QuintavelViewControllerRef controller, QuintavelNativeHandle window)
{
    QWidget *view = viewOf(controller);
    if (!view || !window)
        return;
    controller->engine->topLevelWindow = window;
    const auto id = reinterpret_cast<WId>(window);
    // A window the toolkit made in this process takes the view as a child widget; a
    // foreign one (the Windows host's) becomes the parent of the view's native window, so
    // the toolkit no longer takes the view for a top-level window.
    if (QWidget *own = QWidget::find(id); own && own != view) {
        if (view->parentWidget() != own)
            view->setParent(own);
        view->setGeometry(own->rect());
    } else if (QWindow *viewWindow = view->windowHandle()) {
        controller->foreignHost.reset(QWindow::fromWinId(id));
        viewWindow->setParent(controller->foreignHost.get());
    }
    view->show();
}

void QuintavelEngineSetNextFrameCallback(QuintavelEngineRef engine, QuintavelFrameCallback callback, void *userData)
{
    if (!engine)
        return;
    engine->frameCallback = callback;
    engine->frameUserData = userData;
    engine->applyFrameCallback();
}

void QuintavelViewControllerForceRedraw(QuintavelViewControllerRef controller)
{
    if (controller && controller->controller)
        controller->controller->forceRedraw();
}

bool QuintavelViewControllerHandleTopLevelMessage(QuintavelViewControllerRef, QuintavelNativeHandle, unsigned int,
                                                 uintptr_t, intptr_t, intptr_t *)
{
    return false; // Qt receives its window's events itself
}

void QuintavelEngineReloadSystemFonts(QuintavelEngineRef engine)
{
    if (!engine || !engine->controller || !engine->controller->view())
        return;
    QWidget *view = engine->controller->view();
    QList<QWidget *> widgets = view->findChildren<QWidget *>();
    widgets.prepend(view);
    for (QWidget *widget : widgets) {
        QEvent change(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &change);
        widget->updateGeometry();
        widget->update();
    }
}

QuintavelPluginRegistrarRef QuintavelEngineGetPluginRegistrar(QuintavelEngineRef engine, const char *pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    auto &slot = engine->registrars[pluginName];
    if (!slot) {
        slot.reset(new QuintavelPluginRegistrar{
            engine, pluginName, engine->engine->registrarFor(QString::fromUtf8(pluginName))});
    }
    return slot.get();
}

const char *QuintavelPluginRegistrarGetName(QuintavelPluginRegistrarRef registrar)
{
    return registrar ? registrar->name.c_str() : nullptr;
}

QuintavelMessengerRef QuintavelPluginRegistrarGetMessenger(QuintavelPluginRegistrarRef registrar)
{
    return registrar ? QuintavelEngineGetMessenger(registrar->owner) : nullptr;
}

QuintavelNativeHandle QuintavelPluginRegistrarGetTopLevelWindow(QuintavelPluginRegistrarRef registrar)
{
    // Known once the host has attached the view and said so; none before.
    return registrar ? registrar->owner->topLevelWindow : nullptr;
}

unsigned int QuintavelGetDpiForMonitor(QuintavelNativeHandle monitor)
{
    // Asked before any engine exists (the host sizes its window first): the screens are
    // known only to an application.
    ensureApplication();
    QScreen *screen = monitor ? static_cast<QScreen *>(monitor)
                              : (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                     ? QGuiApplication::primaryScreen() : nullptr);
    // Qt scales logical pixels itself: a 150 % screen reads 96 logical dots per inch at a
    // device pixel ratio of 1.5. The host wants the screen's own 144.
    return screen ? static_cast<unsigned int>(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()))
                  : 96u;
}

void QuintavelResyncOutputStreams(void)
{
#ifdef _WIN32
    // This library's C runtime may not be the host's: its streams are reopened on the
    // console the host attached to when they lead nowhere.
    FILE *unused = nullptr;
    if (_fileno(stdout) < 0)
        freopen_s(&unused, "CONOUT$", "w", stdout);
    if (_fileno(stderr) < 0)
        freopen_s(&unused, "CONOUT$", "w", stderr);
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    std::ios::sync_with_stdio(true);
}

void QuintavelViewControllerDestroy(QuintavelViewControllerRef controller)
{
    if (!controller)
        return;
    // No callback of the host runs from here on: the pending frame's goes with the view.
    controller->engine->frameCallback = nullptr;
    controller->controller.reset(); // the view goes before the engine that runs it
    delete controller;
}

void QuintavelEngineDestroy(QuintavelEngineRef engine)
{
    delete engine;
}

} // extern "C"
