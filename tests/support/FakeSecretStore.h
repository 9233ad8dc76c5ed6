#pragma once

#include "quintavel/api/SecretStore.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace quintavel::testing {

// A credential store in memory. With `answering` false it behaves like a machine with
// no credential store: every call answers not-ok.
class FakeSecretStore : public api::SecretStore {
    Q_OBJECT
public:
    using api::SecretStore::SecretStore;
    bool answering = true;
    QHash<QString, QString> values;
    QStringList calls; // "read key", "write key", "remove key"
    std::function<void(const QString &call)> onCall; // sees each call as it arrives

    void read(const QString &key, ReadDone done) override
    {
        calls << "read " + key;
        if (onCall)
            onCall(calls.last());
        if (!answering)
            return done(false, std::nullopt);
        done(true, values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt);
    }
    void write(const QString &key, const QString &value, WriteDone done) override
    {
        calls << "write " + key;
        if (onCall)
            onCall(calls.last());
        if (answering)
            values.insert(key, value);
        done(answering);
    }
    void remove(const QString &key, WriteDone done) override
    {
        calls << "remove " + key;
        if (onCall)
            onCall(calls.last());
        if (answering)
            values.remove(key);
        done(answering);
    }
};

} // namespace quintavel::testing
