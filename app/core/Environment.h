#pragma once

#include <QString>

namespace quintavel::api { class ServiceRegistry; }

namespace quintavel::core {

// Where the app runs: its data folder, its assets and the native services the host
// registered. Set once by the entry operation (or by a test) before any screen is built.
class Environment {
public:
    static void set(const QString &dataPath, const QString &assetsPath, api::ServiceRegistry *services);

    static QString dataPath();
    static QString assetsPath();
    static QString assetPath(const QString &relative); // assets/<relative>
    static api::ServiceRegistry *services();

    template <typename T>
    static T *service(const char *name);
};

} // namespace quintavel::core

#include "quintavel/api/ServiceRegistry.h"

template <typename T>
T *quintavel::core::Environment::service(const char *name)
{
    auto *registry = services();
    return registry ? registry->get<T>(QString::fromLatin1(name)) : nullptr;
}
