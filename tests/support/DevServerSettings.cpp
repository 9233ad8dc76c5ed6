/*
 * Starts a dev server with default options and makes the settings file it wrote the current
 * settings; a failed start or read returns its error text before the current settings change.
 */
#include "DevServerSettings.h"

#include "core/Settings.h"

namespace quintavel::testing {

::testing::AssertionResult startDevServerAndUseItsSettings(DevServerProcess &server)
{
    if (!server.start())
        return ::testing::AssertionFailure() << server.errorString().toStdString();
    QString error;
    const auto settings = core::Settings::readFile(server.settingsPath(), error);
    if (!settings)
        return ::testing::AssertionFailure() << error.toStdString();
    core::Settings::setCurrent(*settings);
    return ::testing::AssertionSuccess();
}

} // namespace quintavel::testing
