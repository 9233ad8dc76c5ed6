#pragma once

// A JSON object kept as text under one key of the preferences store.

#include "core/models/JsonFields.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::core {

class StoredJson {
public:
    // The object stored under `key`: an empty object when nothing is stored, and when the
    // stored text is not a JSON object (with one log line that names it as `what`).
    static QCoro::Task<Json> readObject(QString key, QString what);
    // Replaces what is stored under `key` by `value`, in one write of the store.
    static QCoro::Task<void> write(QString key, Json value);
};

} // namespace quintavel::core
