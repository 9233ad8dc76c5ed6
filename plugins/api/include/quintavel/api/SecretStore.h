#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace quintavel::api {

// The OS credential store. Asynchronous: every call answers once through its callback
// on the UI thread. `ok` false means the store did not answer (none running, denied).
class SecretStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using ReadDone = std::function<void(bool ok, std::optional<QString> value)>;
    using WriteDone = std::function<void(bool ok)>;

    virtual void read(const QString &key, ReadDone done) = 0;
    virtual void write(const QString &key, const QString &value, WriteDone done) = 0;
    virtual void remove(const QString &key, WriteDone done) = 0;
};

} // namespace quintavel::api
