/*
 * Abstract service for clipboard text, set and read by direct calls without callbacks.
 */
#pragma once

#include <QObject>
#include <QString>

namespace quintavel::api {

class Clipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

} // namespace quintavel::api
