#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace quintavel::core {

// Bridges a callback-style service call to a coroutine: the callback calls finish(),
// the coroutine awaits done() unless the callback already ran.
class AwaitableCallback : public QObject {
    Q_OBJECT
public:
    bool answered = false;
    bool ok = false;
    std::optional<QString> value;

    void finish(bool success, std::optional<QString> v = std::nullopt)
    {
        answered = true;
        ok = success;
        value = std::move(v);
        emit done();
    }

signals:
    void done();
};

} // namespace quintavel::core
