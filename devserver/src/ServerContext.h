#pragma once

#include "ContentLibrary.h"
#include "DevServerSettings.h"
#include "RecordStore.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// What the endpoint groups share: the stored records, the content and the keys.
struct ServerContext {
    RecordStore &store;
    const ContentLibrary &content;
    PayloadKeys keys;
    qint64 sessionLifetimeMs;
    QString fixedSessionToken; // empty: a fresh random token per sign-in
};

// A member of a checked request as text; JSON null becomes a null QString.
inline QString member(const nlohmann::ordered_json &request, const char *key)
{
    const auto found = request.find(key);
    if (found == request.end())
        return {};
    const auto &value = *found;
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

inline nlohmann::ordered_json statusObject(const char *status)
{
    return nlohmann::ordered_json{{"status", status}};
}

} // namespace quintavel::devserver
