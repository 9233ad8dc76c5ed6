/*
 * Declares how a host puts each plug-in's service into a registrar.
 */
#pragma once

class QWidget;

namespace quintavel::api { class PluginRegistrar; class ServiceRegistry; }

namespace quintavel::plugins {

// One registration function per plug-in, as a native plug-in library exposes it.
void registerAudioPlayer(api::PluginRegistrar &registrar);
void registerVideoPlayer(api::PluginRegistrar &registrar);
// The functions taking a window need it to exist already. The C interface registers before its
// view is attached, so it looks the window up on first use instead.
void registerWindowManager(api::PluginRegistrar &registrar, QWidget *window);
void registerTaskbar(api::PluginRegistrar &registrar, QWidget *window);
void registerScreenInfo(api::PluginRegistrar &registrar, QWidget *window);
void registerUrlLauncher(api::PluginRegistrar &registrar);
void registerClipboard(api::PluginRegistrar &registrar);
void registerSecretStore(api::PluginRegistrar &registrar);
void registerTextToSpeech(api::PluginRegistrar &registrar);

} // namespace quintavel::plugins
