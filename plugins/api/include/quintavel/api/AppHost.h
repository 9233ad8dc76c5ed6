#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quintavel::api {

class ServiceRegistry;

// What the engine hands to the app's entry operation.
struct AppHost {
    QWidget *view = nullptr;            // fills the host window; the app builds its root inside
    ServiceRegistry *services = nullptr;
    QString dataPath;                   // the data/ folder beside the host
    QString assetsPath;                 // data/assets
    QStringList arguments;              // from the host's command line: "--settings" FILE, a link
};

// Exported by the app library; the engine resolves it by this name.
using AppEntryFunction = int (*)(const AppHost *host);
inline constexpr const char *kAppEntrySymbol = "quintavel_app_entry";

} // namespace quintavel::api
