/*
 * The engine's C interface: what a host program calls in the engine library, and the
 * registration function each native plug-in library exports. Plain C, so that a host
 * built with any compiler (the Windows host is built with MinGW-w64 and has no Qt)
 * can drive the engine. Texts are UTF-8; handles are opaque.
 *
 * Native handles are the platform's own: on Windows a window is an HWND and a monitor
 * an HMONITOR; on Linux a window is the X11 window id and a monitor a QScreen pointer
 * (null for the primary screen).
 *
 * The host sets up no toolkit: the engine does, the first time the host calls
 * QuintavelEngineCreate or QuintavelGetDpiForMonitor (whichever comes first), and keeps
 * it until the process ends. Both work before any engine exists.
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
 * plug-ins have been registered. */
QUINTAVEL_ENGINE_EXPORT QuintavelViewControllerRef QuintavelViewControllerCreate(int width, int height, QuintavelEngineRef engine);
/* The engine a controller runs; null for a null controller. */
QUINTAVEL_ENGINE_EXPORT QuintavelEngineRef QuintavelViewControllerGetEngine(QuintavelViewControllerRef controller);
QUINTAVEL_ENGINE_EXPORT QuintavelViewRef QuintavelViewControllerGetView(QuintavelViewControllerRef controller);
/* The view's native window. Until the host attaches it to its window it may be a window
 * of its own (on Windows a top-level pop-up): the host makes it a child window (child
 * style set, pop-up style cleared) before it makes it a child of its window. */
QUINTAVEL_ENGINE_EXPORT QuintavelNativeHandle QuintavelViewGetNativeWindow(QuintavelViewRef view);

/* Replaces any callback registered before. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineSetNextFrameCallback(QuintavelEngineRef engine, QuintavelFrameCallback callback, void *userData);
/* Renders a frame soon, even when nothing changed. */
QUINTAVEL_ENGINE_EXPORT void QuintavelViewControllerForceRedraw(QuintavelViewControllerRef controller);

/* Offers a message of the host's top-level window to the view. Returns true when the
 * view handled it; *result then holds the message result. */
QUINTAVEL_ENGINE_EXPORT bool QuintavelViewControllerHandleTopLevelMessage(QuintavelViewControllerRef controller,
    QuintavelNativeHandle window, unsigned int message, uintptr_t wParam, intptr_t lParam, intptr_t *result);

/* The system fonts changed: the app re-renders its texts with them. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineReloadSystemFonts(QuintavelEngineRef engine);

/* The registrar a plug-in library registers through; one per plug-in name, owned by
 * the engine. */
QUINTAVEL_ENGINE_EXPORT QuintavelPluginRegistrarRef QuintavelEngineGetPluginRegistrar(QuintavelEngineRef engine, const char *pluginName);
QUINTAVEL_ENGINE_EXPORT const char *QuintavelPluginRegistrarGetName(QuintavelPluginRegistrarRef registrar);
QUINTAVEL_ENGINE_EXPORT QuintavelMessengerRef QuintavelPluginRegistrarGetMessenger(QuintavelPluginRegistrarRef registrar);
/* The host's top-level window that holds the view (the parent of the view's window);
 * null until the host has attached the view to it. The host registers its plug-ins before
 * it attaches the view, so a plug-in asks for the window when it needs it, not when it is
 * registered. */
QUINTAVEL_ENGINE_EXPORT QuintavelNativeHandle QuintavelPluginRegistrarGetTopLevelWindow(QuintavelPluginRegistrarRef registrar);

/* The dots per inch of a monitor (96 at 100 % scaling, 144 at 150 %). The host asks it
 * before it creates the engine, to size its window: it sets up the toolkit itself when
 * needed (see above). */
QUINTAVEL_ENGINE_EXPORT unsigned int QuintavelGetDpiForMonitor(QuintavelNativeHandle monitor);
/* The host has reopened its standard output and error: the engine's log follows them. */
QUINTAVEL_ENGINE_EXPORT void QuintavelResyncOutputStreams(void);

QUINTAVEL_ENGINE_EXPORT void QuintavelViewControllerDestroy(QuintavelViewControllerRef controller);
/* For an engine that was never handed to a view controller. */
QUINTAVEL_ENGINE_EXPORT void QuintavelEngineDestroy(QuintavelEngineRef engine);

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
