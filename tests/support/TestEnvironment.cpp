/*
 * Prepares the app's environment for tests: install() passes on the built data folder, the source
 * tree's assets and the single registry that services() returns on every call.
 */
#include "TestEnvironment.h"

#include "core/Environment.h"

#include <QDir>

namespace quintavel::testing {

api::ServiceRegistry &TestEnvironment::services()
{
    static api::ServiceRegistry registry;
    return registry;
}

QString TestEnvironment::sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(QUINTAVEL_SOURCE_DIR)).filePath(relative);
}

void TestEnvironment::install()
{
    core::Environment::set(QStringLiteral(QUINTAVEL_BIN_DIR "/data"), sourcePath("assets"), &services());
}

} // namespace quintavel::testing
