#pragma once

// A JSON object kept as text under one key of the preferences store.

#include "core/models/JsonFields.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::core {

class StoredJson {
public:
    // The object stored under `key`: an empty object when nothing is stored, and when the
    // stored text is not a JSON object (with one log line that names it as `what`); such
    // a text is first kept aside under "<key>.unreadable" (or ".unreadable.2", ... when
    // that is taken by another), so that a later write of `key` loses nothing.
    static QCoro::Task<Json> readObject(QString key, QString what);
    // Replaces what is stored under `key` by `value`, in one write of the store.
    static QCoro::Task<void> write(QString key, Json value);

private:
    // Keeps `text` under the first free aside key of `key`; returns that key.
    static QCoro::Task<QString> setAside(QString key, QString text);
};

} // namespace quintavel::core
