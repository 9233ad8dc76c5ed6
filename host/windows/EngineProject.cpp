/*
 * Derives the engine's three paths from one folder: "data" gives data\app.so for the library.
 */
#include "EngineProject.h"

namespace quintavel::windows {

EngineProject::EngineProject(const std::string &dataFolder)
    : m_assetsPath(dataFolder + "\\assets"),
      m_icuDataPath(dataFolder + "\\icudtl.dat"),
      m_appLibraryPath(dataFolder + "\\app.so")
{
}

} // namespace quintavel::windows
