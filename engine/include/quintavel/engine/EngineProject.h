#pragma once

#include <QString>
#include <QStringList>

namespace quintavel::engine {

// The paths the engine runs from, all under one data folder, and the entry arguments.
struct EngineProject {
    QString dataPath;
    QString appLibraryPath;   // data/app.so
    QString assetsPath;       // data/assets
    QString icuDataPath;      // data/icudtl.dat (Qt brings its own ICU; kept for the layout)
    QStringList entryArguments;

    // Resolves the relative folder `dataFolder` against `executableDir`.
    static EngineProject fromDataFolder(const QString &executableDir, const QString &dataFolder = "data");
};

} // namespace quintavel::engine
