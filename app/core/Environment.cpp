/*
 * Keeps the two paths and the service registry in process-wide variables that set fills and the
 * getters read.
 */
#include "core/Environment.h"

#include <QDir>
#include <QPointer>

namespace quintavel::core {

namespace {
QString g_dataPath;
QString g_assetsPath;
// Does not own the registry; it turns null when the registry is destroyed, so services() never
// dangles.
QPointer<api::ServiceRegistry> g_services;
} // namespace

void Environment::set(const QString &dataPath, const QString &assetsPath, api::ServiceRegistry *services)
{
    g_dataPath = dataPath;
    g_assetsPath = assetsPath;
    g_services = services;
}

QString Environment::dataPath() { return g_dataPath; }
QString Environment::assetsPath() { return g_assetsPath; }
QString Environment::assetPath(const QString &relative) { return QDir(g_assetsPath).filePath(relative); }
api::ServiceRegistry *Environment::services() { return g_services.data(); }

} // namespace quintavel::core
