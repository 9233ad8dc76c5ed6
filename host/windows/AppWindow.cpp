/*
 * Runs the engine's view inside the native window and ties the engine's lifetime to that window.
 * Creating the window leads to onCreated, which makes the engine, hands it to a controller,
 * registers the plug-ins and attaches the view as child content. The window stays hidden until the
 * engine reports a frame. From then on messages go to the controller first and to the base class
 * if it leaves them unhandled. Destruction releases the controller before the native window goes.
 */
#include "AppWindow.h"

#include <vector>

namespace quintavel::windows {

AppWindow::AppWindow(EngineProject project) : m_project(std::move(project)) {}

AppWindow::~AppWindow()
{
    // Here, not in the base destructor, so that onDestroyed still reaches this class.
    destroyWindow();
}

QuintavelEngineRef AppWindow::createEngine() const
{
    // These pointers borrow the strings held by m_project, and the array itself lives only until
    // this function returns.
    std::vector<const char *> arguments;
    for (const std::string &argument : m_project.entryArguments())
        arguments.push_back(argument.c_str());
    QuintavelEngineProperties properties{};
    properties.assetsPath = m_project.assetsPath().c_str();
    properties.icuDataPath = m_project.icuDataPath().c_str();
    properties.appLibraryPath = m_project.appLibraryPath().c_str();
    properties.entryArgumentCount = static_cast<int>(arguments.size());
    properties.entryArguments = arguments.data();
    return QuintavelEngineCreate(&properties);
}

bool AppWindow::onCreated()
{
    if (!Win32Window::onCreated())
        return false;

    // The view is sized from the client area, since the created size includes title bar and
    // borders: 1280 by 720 at 144 DPI makes a 1920 by 1080 window with less room inside.
    const RECT frame = clientRect();
    QuintavelEngineRef engine = createEngine();
    if (!engine)
        return false;
    // The controller owns the engine from here on, also when it fails.
    m_controller = QuintavelViewControllerCreate(frame.right - frame.left, frame.bottom - frame.top, engine);
    if (!m_controller)
        return false;
    engine = QuintavelViewControllerGetEngine(m_controller);
    QuintavelViewRef view = QuintavelViewControllerGetView(m_controller);
    // The controller stays set on this failure, so onDestroyed still releases it.
    if (!engine || !view)
        return false;

    registerPlugins(engine);
    attachChildContent(static_cast<HWND>(QuintavelViewGetNativeWindow(view)));
    QuintavelViewControllerAttached(m_controller, handle());

    // The lambda captures nothing so that it converts to a plain function pointer; the window
    // travels as the user data.
    QuintavelEngineSetNextFrameCallback(engine, [](void *self) { static_cast<AppWindow *>(self)->showWindow(); }, this);
    // The engine may have rendered a frame before the callback was set: ask for another.
    QuintavelViewControllerForceRedraw(m_controller);
    return true;
}

void AppWindow::onDestroyed()
{
    // Runs more than once per window: destroyWindow calls it, then WM_DESTROY leads back here.
    // Clearing the pointer makes the repeat skip the controller.
    if (m_controller) {
        QuintavelViewControllerDestroy(m_controller);
        m_controller = nullptr;
    }
    Win32Window::onDestroyed();
}

LRESULT AppWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // Null while the window is being created and after onDestroyed; messages then go straight to
    // the base class.
    if (m_controller) {
        intptr_t result = 0;
        if (QuintavelViewControllerHandleTopLevelMessage(m_controller, window, message, wParam, lParam, &result))
            return result;
    }
    if (message == WM_FONTCHANGE && m_controller)
        QuintavelEngineReloadSystemFonts(QuintavelViewControllerGetEngine(m_controller));
    return Win32Window::handleMessage(window, message, wParam, lParam);
}

// The plug-ins the app's services need, in the order their registrations depend on.
void AppWindow::registerPlugins(QuintavelEngineRef engine)
{
    struct Plugin {
        const char *name;
        void (*registerWith)(QuintavelPluginRegistrarRef);
    };
    static constexpr Plugin plugins[] = {
        {"AudioPlayerPlugin", QuintavelAudioPlayerPluginRegister},
        {"TextToSpeechPlugin", QuintavelTextToSpeechPluginRegister},
        {"MediaLibrariesPlugin", QuintavelMediaLibrariesPluginRegister},
        {"VideoPlayerPlugin", QuintavelVideoPlayerPluginRegister},
        {"ScreenBrightnessPlugin", QuintavelScreenBrightnessPluginRegister},
        {"ScreenInfoPlugin", QuintavelScreenInfoPluginRegister},
        {"UrlOpenerPlugin", QuintavelUrlOpenerPluginRegister},
        {"WindowManagerPlugin", QuintavelWindowManagerPluginRegister},
        {"TaskbarPlugin", QuintavelTaskbarPluginRegister},
        {"ClipboardPlugin", QuintavelClipboardPluginRegister},
        {"SecretStorePlugin", QuintavelSecretStorePluginRegister},
    };
    for (const Plugin &plugin : plugins)
        plugin.registerWith(QuintavelEngineGetPluginRegistrar(engine, plugin.name));
}

} // namespace quintavel::windows
