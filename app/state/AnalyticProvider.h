#pragma once

#include <QObject>

namespace quintavel::state {

// Shared state holder; its screens fill it (see its area under screens/).
class AnalyticProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace quintavel::state
