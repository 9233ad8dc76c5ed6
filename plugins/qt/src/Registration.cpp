#include "quintavel/plugins/Plugins.h"

#include "KeychainSecretStore.h"
#include "QtAudioPlayer.h"
#include "QtTextToSpeechService.h"
#include "QtWindowManager.h"
#include "SimpleServices.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"

namespace quintavel::plugins {

namespace names = api::services;

void registerAudioPlayer(api::PluginRegistrar &registrar)
{
    registrar.publish(names::kAudioPlayer, new QtAudioPlayerFactory(registrar.registry()));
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
    registrar.publish(names::kSecretStore, new KeychainSecretStore(registrar.registry()));
}

void registerTextToSpeech(api::PluginRegistrar &registrar)
{
    registrar.publish(names::kTextToSpeech, new QtTextToSpeechService(registrar.registry()));
}

} // namespace quintavel::plugins
