#include "quintavel/plugins/PluginModule.h"

#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QTextStream>

#include <dlfcn.h>

namespace quintavel::plugins {

QString pluginModulePath(const QString &name)
{
    // The modules are built and installed beside this library, wherever that is.
    Dl_info self{};
    QString folder;
    if (dladdr(reinterpret_cast<void *>(&pluginModulePath), &self) != 0 && self.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath();
    return folder + QStringLiteral("/libquintavel_%1_plugin.so").arg(name);
}

QObject *loadPluginModule(const QString &name, QObject *parent)
{
    QLibrary module(pluginModulePath(name));
    // Never unloaded: the service and the Qt modules it uses live for the whole run.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    auto entry = reinterpret_cast<PluginModuleEntry>(module.resolve(QUINTAVEL_PLUGIN_MODULE_ENTRY));
    if (!entry) {
        QTextStream(stderr) << "quintavel: the " << name << " plug-in is not available: " << module.errorString()
                            << Qt::endl;
        return nullptr;
    }
    return entry(parent);
}

} // namespace quintavel::plugins
