#pragma once

#include <string>
#include <vector>

namespace quintavel::windows {

// What the engine runs from: the data folder's paths, relative to the executable's
// folder, and the app's entry arguments (UTF-8).
class EngineProject {
public:
    explicit EngineProject(const std::string &dataFolder);

    const std::string &assetsPath() const { return m_assetsPath; }
    const std::string &icuDataPath() const { return m_icuDataPath; }
    const std::string &appLibraryPath() const { return m_appLibraryPath; }

    const std::vector<std::string> &entryArguments() const { return m_entryArguments; }
    void setEntryArguments(std::vector<std::string> arguments) { m_entryArguments = std::move(arguments); }

private:
    std::string m_assetsPath;
    std::string m_icuDataPath;
    std::string m_appLibraryPath;
    std::vector<std::string> m_entryArguments;
};

} // namespace quintavel::windows
