#pragma once

#include <QObject>

namespace quintavel::state {

// Shared state holder. Its fields and operations are filled in by its area.
class FavAnswerProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace quintavel::state
