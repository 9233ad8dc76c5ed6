/*
 * The engine's C interface: what a host program calls in the engine library, and the
 * registration function each native plug-in library exports. Plain C, so that a host
 * built with any compiler (the Windows host is built with MinGW-w64 and has no Qt)
 * can drive the engine. This header is the whole contract between the two: an engine
 * for another platform is written from it, and every rule below is exercised by the
 * engine's own tests on Linux or by the Windows host's scenarios under Wine.
 *
 * Handles and units
 *   Native handles are the platform's own: on Windows a window is an HWND and a monitor
 *   an HMONITOR; on Linux a window is the X11 window id (a window of the host's own
 *   process may also be one the toolkit made) and a monitor a QScreen pointer (null for
 *   the primary screen). Texts are UTF-8. Sizes given to or by the engine are physical
 *   pixels (a 1280 x 720 logical window is 1920 x 1080 at 150 %); the engine turns them
 *   into its toolkit's logical pixels itself.
 *
 * Threads and re-entrancy
 *   Every function is called on one thread, the host's main thread, which runs the
 *   message loop; the engine's toolkit runs its own work from that loop (no loop of its
 *   own). The engine may call back into the host (the frame callback) from inside any
 *   of its functions that runs the loop's work, and the callback may call the engine
 *   again (show the window, force a redraw).
 *
 * Ownership and lifetime of arguments
 *   The engine copies what it keeps: QuintavelEngineCreate copies *properties and every
 *   text it points to before it returns, so the host may free or overwrite them at once.
 *   Texts the engine returns (a registrar's name) live as long as the object they belong
 *   to. The host owns its window; the engine owns its view, which the host only borrows.
 *
 * Start-up, in this order (the Windows host's own steps)
 *   1. Console (Windows): a host started from a console attaches to it and reopens its
 *      standard streams there when its C runtime has none (_fileno(stdout) < 0); it then
 *      calls QuintavelResyncOutputStreams, before it creates the engine. An engine built
 *      with another C runtime (Qt for Windows with MSVC, say) has streams of its own and
 *      reopens those there on that call.
 *   2. COM (Windows): the host initialises the single-threaded apartment on its main
 *      thread before the engine exists; QuintavelEngineCreate logs the apartment it finds,
 *      and the engine and the plug-ins may use COM on that thread without initialising it.
 *   3. The DPI of the window's monitor (QuintavelGetDpiForMonitor), then the engine
 *      (QuintavelEngineCreate), then a view controller of the client area's physical size.
 *   4. The plug-ins, each through its registration function (order below).
 *   5. The view: QuintavelViewGetNativeWindow gives the view's window. The engine may make
 *      it a window of its own, top-level and hidden, with any style (on Windows even a
 *      captioned, sizable one). The host attaches it: on Windows it sets WS_CHILD, clears
 *      WS_POPUP, WS_CAPTION, WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX,
 *      makes its window the parent (SetParent), applies the new frame (SWP_FRAMECHANGED),
 *      sizes it to fill the client area and gives it the focus. Then it tells the engine
 *      with QuintavelViewControllerAttached: a toolkit that still believes its window is
 *      top-level brings its own idea in line there (for Qt: the host's window as the view
 *      window's parent, by QWindow::fromWinId) and makes the view visible in its own terms.
 *      The host never shows the view itself.
 *   6. The next-frame callback, then a forced redraw. The app's entry operation runs once
 *      the host's message loop runs. Its first rendered frame calls the callback, which
 *      shows the host's window: nothing is visible before it.
 *
 * A failed app entry
 *   When the app's entry operation fails (no settings, say), the engine renders no frame
 *   for the app and never calls the frame callback; it ends the host's message loop with
 *   exit code 1 (on Windows it posts the quit message with code 1; with Qt's loop as the
 *   host's, QCoreApplication::exit(1)). The host returns the quit message's code as its
 *   own exit code, so the window is never shown and the program ends with 1.
 *
 * Messages of the host's top-level window (Windows)
 *   The host offers each message of its top-level window to
 *   QuintavelViewControllerHandleTopLevelMessage first and returns the engine's result when
 *   the engine handled it. The engine handles WM_GETMINMAXINFO (the app's minimum window
 *   size, 1024 x 600 logical pixels scaled to the monitor, as a window size) and may handle
 *   others the view needs. It leaves to the host, returning false: WM_DESTROY, WM_SIZE,
 *   WM_DPICHANGED, WM_ACTIVATE, WM_FONTCHANGE (the host then calls
 *   QuintavelEngineReloadSystemFonts) and WM_DWMCOLORIZATIONCOLORCHANGED. On Linux the
 *   toolkit receives its window's events itself and the function returns false.
 *
 * Teardown
 *   QuintavelViewControllerDestroy may run inside the host's WM_DESTROY. From the moment
 *   it is called the engine calls no callback of the host again, and the view's window
 *   is destroyed before the function returns.
 */
#ifndef QUINTAVEL_ENGINE_H
#define QUINTAVEL_ENGINE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(QUINTAVEL_ENGINE_BUILDING)
#    define QUINTAVEL_ENGINE_EXPORT __declspec(dllexport)
#  else
#    define QUINTAVEL_ENGINE_EXPORT __declspec(dllimport)
#  endif
#  if defined(QUINTAVEL_PLUGIN_BUILDING)
#    define QUINTAVEL_PLUGIN_EXPORT __declspec(dllexport)
#  else
#    define QUINTAVEL_PLUGIN_EXPORT __declspec(dllimport)
#  endif
#else
#  define QUINTAVEL_ENGINE_EXPORT __attribute__((visibility("default")))
#  define QUINTAVEL_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuintavelEngine *QuintavelEngineRef;
typedef struct QuintavelViewController *QuintavelViewControllerRef;
typedef struct QuintavelView *QuintavelViewRef;
typedef struct QuintavelMessenger *QuintavelMessengerRef;
typedef struct QuintavelPluginRegistrar *QuintavelPluginRegistrarRef;

/* A native window or monitor handle (see above). */
typedef void *QuintavelNativeHandle;

/* Called once, on the host's main thread, after the next frame has been rendered. */
typedef void (*QuintavelFrameCallback)(void *userData);

/* What an engine runs from. A relative path is resolved against the executable's folder,
 * never against the working folder the program was started from. */
typedef struct QuintavelEngineProperties {
    const char *assetsPath;      /* the app's asset folder ("data/...") */
    const char *icuDataPath;     /* the ICU data file ("data/icudtl.dat") */
    const char *appLibraryPath;  /* the compiled app ("data/app.so") */
    int entryArgumentCount;
    const char **entryArguments; /* UTF-8, handed to the app's entry operation */
} QuintavelEngineProperties;

/* Creates an engine, setting up the toolkit first when it is not yet (see above); null
 * when the app library cannot be loaded. */
QUINTAVEL_ENGINE_EXPORT QuintavelEngineRef QuintavelEngineCreate(const QuintavelEngineProperties *properties);
/* The channel the engine's platform messages travel on; lives as long as the engine. */
QUINTAVEL_ENGINE_EXPORT QuintavelMessengerRef QuintavelEngineGetMessenger(QuintavelEngineRef engine);

/* Creates a view of the given physical size that runs the engine's app. The controller
 * takes the engine over: it is destroyed with the controller, also when creation fails
 * (null is returned then). The app starts once the host's message loop runs, after the
 * plug-ins have been registered and the view attached; when its entry operation fails,
 * see "A failed app entry" above. */
QUINTAVEL_ENGINE_EXPORT QuintavelViewControllerRef QuintavelViewControllerCreate(int width, int height, QuintavelEngineRef engine);
/* The engine a controller runs; null for a null controller. */
QUINTAVEL_ENGINE_EXPORT QuintavelEngineRef QuintavelViewControllerGetEngine(QuintavelViewControllerRef controller);
QUINTAVEL_ENGINE_EXPORT QuintavelViewRef QuintavelViewControllerGetView(QuintavelViewControllerRef controller);
/* The view's native window. Until the host attaches it to its window it may be a window
 * of its own, top-level and hidden, of any style (start-up, step 5). */
QUINTAVEL_ENGINE_EXPORT QuintavelNativeHandle QuintavelViewGetNativeWindow(QuintavelViewRef view);
/* The host has made the view's window a child of `window`, its top-level window (start-up,
 * step 5). The engine brings its toolkit in line and shows the view; from here on
 * QuintavelPluginRegistrarGetTopLevelWindow answers `window`. */
QUINTAVEL_ENGINE_EXPORT void QuintavelViewControllerAttached(QuintavelViewControllerRef controller, QuintavelNativeHandle window);

/* Called once, after the next frame of the app has been rendered; replaces any callback
 * registered before. Never called after QuintavelViewControllerDestroy, nor for an app
 * whose entry operation failed. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineSetNextFrameCallback(QuintavelEngineRef engine, QuintavelFrameCallback callback, void *userData);
/* Renders a frame soon, even when nothing changed. */
QUINTAVEL_ENGINE_EXPORT void QuintavelViewControllerForceRedraw(QuintavelViewControllerRef controller);

/* Offers a message of the host's top-level window to the view (see "Messages of the
 * host's top-level window" above). Returns true when the view handled it; *result then
 * holds the message result. */
QUINTAVEL_ENGINE_EXPORT bool QuintavelViewControllerHandleTopLevelMessage(QuintavelViewControllerRef controller,
    QuintavelNativeHandle window, unsigned int message, uintptr_t wParam, intptr_t lParam, intptr_t *result);

/* The system fonts changed: the app re-renders its texts with them. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineReloadSystemFonts(QuintavelEngineRef engine);

/* The registrar a plug-in library registers through; one per plug-in name, owned by
 * the engine. */
QUINTAVEL_ENGINE_EXPORT QuintavelPluginRegistrarRef QuintavelEngineGetPluginRegistrar(QuintavelEngineRef engine, const char *pluginName);
QUINTAVEL_ENGINE_EXPORT const char *QuintavelPluginRegistrarGetName(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_ENGINE_EXPORT QuintavelMessengerRef QuintavelPluginRegistrarGetMessenger(QuintavelPluginRegistrarRef registrar);
/* The host's top-level window that holds the view (on Windows GetAncestor(view,
 * GA_ROOT)); null until the host has attached the view and told the engine so. The host
 * registers its plug-ins before it attaches the view, so a plug-in asks for the window
 * when its service is first used, never when it is registered. */
QUINTAVEL_ENGINE_EXPORT QuintavelNativeHandle QuintavelPluginRegistrarGetTopLevelWindow(QuintavelPluginRegistrarRef registrar);

/* The dots per inch of a monitor (96 at 100 % scaling, 144 at 150 %). The host asks it
 * before it creates the engine, to size its window: it sets up the toolkit itself when
 * needed (see above). */
QUINTAVEL_ENGINE_EXPORT unsigned int QuintavelGetDpiForMonitor(QuintavelNativeHandle monitor);
/* The host has reopened its standard output and error on its console (start-up, step 1):
 * the engine's log follows them, reopening its own C runtime's streams if it has one. */
QUINTAVEL_ENGINE_EXPORT void QuintavelResyncOutputStreams(void);

QUINTAVEL_ENGINE_EXPORT void QuintavelViewControllerDestroy(QuintavelViewControllerRef controller);
/* For an engine that was never handed to a view controller. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineDestroy(QuintavelEngineRef engine);

/*
 * Writing a plug-in library
 *   A plug-in library is a shared library beside the host (on Windows "<name>.dll", built
 *   with the same toolkit and C++ compiler as the engine, since it publishes C++ objects
 *   into the engine). It exports one registration function, extern "C", below. The host
 *   calls it once, with the registrar the engine gives for the plug-in's name, before the
 *   view is attached. A plug-in written with Qt publishes its service through
 *   quintavel::engine::pluginRegistrar(registrar) (quintavel/engine/RegistrarHandle.h) and
 *   PluginRegistrar::publish(name, service) or publishOnFirstUse(name, create)
 *   (quintavel/api/ServiceRegistry.h); the app finds it by that name. A service bound to
 *   the host's window (window manager, taskbar, screen information) is made on first
 *   use, with QuintavelPluginRegistrarGetTopLevelWindow then, never at registration.
 *   The messenger carries no operations of its own: services are found by name.
 *
 *   function                               plug-in name            service name    API (quintavel/api/)
 *   QuintavelAudioPlayerPluginRegister     AudioPlayerPlugin       audio_player    AudioPlayer.h
 *   QuintavelTextToSpeechPluginRegister    TextToSpeechPlugin      text_to_speech  TextToSpeech.h
 *   QuintavelMediaLibrariesPluginRegister  MediaLibrariesPlugin    (none: readies the media framework the video player uses)
 *   QuintavelVideoPlayerPluginRegister     VideoPlayerPlugin       video_player    VideoPlayer.h
 *   QuintavelScreenBrightnessPluginRegister ScreenBrightnessPlugin (none the app reads: the video player's own controls)
 *   QuintavelScreenInfoPluginRegister      ScreenInfoPlugin        screen_info     ScreenInfo.h      (window-bound)
 *   QuintavelUrlOpenerPluginRegister       UrlOpenerPlugin         url_launcher    UrlOpener.h
 *   QuintavelWindowManagerPluginRegister   WindowManagerPlugin     window_manager  WindowManager.h   (window-bound)
 *   QuintavelTaskbarPluginRegister         TaskbarPlugin           taskbar         Taskbar.h         (window-bound)
 *   QuintavelClipboardPluginRegister       ClipboardPlugin         clipboard       Clipboard.h
 *   QuintavelSecretStorePluginRegister     SecretStorePlugin       secret_store    SecretStore.h
 *
 *   The service names are those of quintavel/api/ServiceNames.h. On Linux the Qt plug-ins
 *   (plugins/qt, libquintavel_plugins.so) export the nine functions that publish a service.
 */

/* The plug-in libraries' registration functions, in the order the host calls them. */
QUINTAVEL_PLUGIN_EXPORT void QuintavelAudioPlayerPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelTextToSpeechPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelMediaLibrariesPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelVideoPlayerPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelScreenBrightnessPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelScreenInfoPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelUrlOpenerPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelWindowManagerPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelTaskbarPluginRegister(QuintavelPluginRegistrarRef registrar);
/* An addition to the nine above, registered after them: the system clipboard and the
 * credential store (the Windows Credential Manager). Without the first the app cannot
 * copy; without the second it keeps the session token in memory for one run only. */
QUINTAVEL_PLUGIN_EXPORT void QuintavelClipboardPluginRegister(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_PLUGIN_EXPORT void QuintavelSecretStorePluginRegister(QuintavelPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* QUINTAVEL_ENGINE_H */
