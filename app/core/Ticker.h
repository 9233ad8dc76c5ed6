#pragma once

#include <QObject>
#include <functional>

namespace quintavel::core {

// A periodic timer delivered on the UI thread. Screens create their countdown timers
// through Ticker::create so that a test can swap in a clock it drives itself.
class Ticker : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Ticker *(QObject *parent)>;

    using QObject::QObject;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A new ticker owned by parent: a QTimer-backed one unless a factory was installed.
    static Ticker *create(QObject *parent);
    // Installs the factory used by create (an empty function restores the real timer).
    static void setFactory(Factory factory);

signals:
    void tick();
};

} // namespace quintavel::core
