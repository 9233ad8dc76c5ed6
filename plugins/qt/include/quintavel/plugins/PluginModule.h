#pragma once

#include <QString>
#include <QtGlobal>

class QObject;

// A plug-in module: a library of its own, loaded only when its service is first used,
// so that the libraries it needs (QtMultimedia and the sound server, QtTextToSpeech,
// QtKeychain) are not loaded before the window's first frame.
//
// Each module exports one function under this name, which makes its service.
#define QUINTAVEL_PLUGIN_MODULE_ENTRY "quintavel_create_service"
#define QUINTAVEL_DEFINE_PLUGIN_MODULE(ServiceClass)                                                  \
    extern "C" Q_DECL_EXPORT QObject *quintavel_create_service(QObject *parent)                       \
    {                                                                                                 \
        return new ServiceClass(parent);                                                              \
    }

namespace quintavel::plugins {

using PluginModuleEntry = QObject *(*)(QObject *parent);

// The file of module `name` ("audio" is libquintavel_audio_plugin.so), beside the
// plug-in library itself.
QString pluginModulePath(const QString &name);

// Loads module `name` and makes its service with `parent`; null (and one line on
// standard error) when the module cannot be loaded.
QObject *loadPluginModule(const QString &name, QObject *parent);

} // namespace quintavel::plugins
