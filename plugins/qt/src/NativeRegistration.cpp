// The registration functions a host calls through the engine's C interface, one per
// plug-in, as each native plug-in library exports them. They publish the same Qt services
// as the host's own registration in Registration.cpp.
#include "QtWindowManager.h"
#include "SimpleServices.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/engine/RegistrarHandle.h"
#include "quintavel/engine/quintavel_engine.h"
#include "quintavel/plugins/Plugins.h"

#include <QWidget>

#include <functional>

namespace {

namespace names = quintavel::api::services;
using quintavel::api::PluginRegistrar;

void withRegistrar(QuintavelPluginRegistrarRef handle, const std::function<void(PluginRegistrar &)> &registerWith)
{
    if (PluginRegistrar *registrar = quintavel::engine::pluginRegistrar(handle))
        registerWith(*registrar);
}

// A service bound to the host's window is made when the app first asks for it: the host
// registers its plug-ins before it attaches the view, so there is no window to bind yet.
void publishWindowBound(QuintavelPluginRegistrarRef handle, const char *service,
                        std::function<QObject *(QWidget *)> make)
{
    withRegistrar(handle, [&](PluginRegistrar &registrar) {
        registrar.publishOnFirstUse(QString::fromLatin1(service), [handle, make = std::move(make)]() -> QObject * {
            const auto id = reinterpret_cast<WId>(QuintavelPluginRegistrarGetTopLevelWindow(handle));
            QWidget *window = id ? QWidget::find(id) : nullptr;
            return window ? make(window) : nullptr;
        });
    });
}

} // namespace

extern "C" {

QUINTAVEL_PLUGIN_EXPORT void QuintavelAudioPlayerPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerAudioPlayer);
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelTextToSpeechPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerTextToSpeech);
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelVideoPlayerPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerVideoPlayer);
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelScreenInfoPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    publishWindowBound(registrar, names::kScreenInfo, [](QWidget *window) { return new quintavel::plugins::QtScreenInfo(window); });
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelUrlOpenerPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerUrlLauncher);
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelWindowManagerPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    publishWindowBound(registrar, names::kWindowManager,
                       [](QWidget *window) { return new quintavel::plugins::QtWindowManager(window); });
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelTaskbarPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    publishWindowBound(registrar, names::kTaskbar, [](QWidget *window) { return new quintavel::plugins::QtTaskbar(window); });
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelClipboardPluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerClipboard);
}

QUINTAVEL_PLUGIN_EXPORT void QuintavelSecretStorePluginRegister(QuintavelPluginRegistrarRef registrar)
{
    withRegistrar(registrar, quintavel::plugins::registerSecretStore);
}

} // extern "C"
