/*
 * Fills the service registry behind a registrar, with one function per service. The window,
 * taskbar, screen, link and clipboard services are built on the spot and published as objects,
 * while the other four go through publishModule, which publishes a callback that loads a module by
 * name.
 */
#include "quintavel/plugins/Plugins.h"

#include "QtWindowManager.h"
#include "SimpleServices.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/plugins/PluginModule.h"

namespace quintavel::plugins {

namespace names = api::services;

namespace {

// Audio, video, speech and the credential store live in modules of their own, loaded when the
// app first asks for the service (Home uses none of them).
void publishModule(api::PluginRegistrar &registrar, const char *service, const char *module)
{
    // The callback captures the registry pointer and not the registrar reference, as it may run
    // long after this call returns; the registry must still exist then.
    api::ServiceRegistry *registry = registrar.registry();
    // The module name is captured as a QString, so the callback does not depend on the caller's
    // character pointer.
    registrar.publishOnFirstUse(QString::fromLatin1(service), [registry, name = QString::fromLatin1(module)] {
        return loadPluginModule(name, registry);
    });
}

} // namespace

void registerAudioPlayer(api::PluginRegistrar &registrar)
{
    publishModule(registrar, names::kAudioPlayer, "audio");
}

void registerVideoPlayer(api::PluginRegistrar &registrar)
{
    publishModule(registrar, names::kVideoPlayer, "video");
}

void registerWindowManager(api::PluginRegistrar &registrar, QWidget *window)
{
    registrar.publish(names::kWindowManager, new QtWindowManager(window));
}

void registerTaskbar(api::PluginRegistrar &registrar, QWidget *window)
{
    registrar.publish(names::kTaskbar, new QtTaskbar(window));
}

void registerScreenInfo(api::PluginRegistrar &registrar, QWidget *window)
{
    registrar.publish(names::kScreenInfo, new QtScreenInfo(window));
}

void registerUrlLauncher(api::PluginRegistrar &registrar)
{
    registrar.publish(names::kUrlOpener, new QtUrlOpener(registrar.registry()));
}

void registerClipboard(api::PluginRegistrar &registrar)
{
    registrar.publish(names::kClipboard, new QtClipboard(registrar.registry()));
}

void registerSecretStore(api::PluginRegistrar &registrar)
{
    publishModule(registrar, names::kSecretStore, "secret_store");
}

void registerTextToSpeech(api::PluginRegistrar &registrar)
{
    publishModule(registrar, names::kTextToSpeech, "speech");
}

} // namespace quintavel::plugins
