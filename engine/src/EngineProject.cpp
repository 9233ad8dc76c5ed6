/*
 * Builds a project from one data folder: a relative folder is taken from the executable's
 * directory, an absolute one stands as given, and no file is checked for existence.
 */
#include "quintavel/engine/EngineProject.h"

#include <QDir>

namespace quintavel::engine {

EngineProject EngineProject::fromDataFolder(const QString &executableDir, const QString &dataFolder)
{
    const QDir data(QDir(executableDir).filePath(dataFolder));
    EngineProject project;
    project.dataPath = data.absolutePath();
    project.appLibraryPath = data.filePath("app.so");
    project.assetsPath = data.filePath("assets");
    project.icuDataPath = data.filePath("icudtl.dat");
    return project;
}

} // namespace quintavel::engine
