/*
 * Abstract service that returns the available screen rectangle and pixel ratio directly to
 * callers.
 */
#pragma once

#include <QObject>
#include <QRect>

namespace quintavel::api {

class ScreenInfo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QRect availableGeometry() const = 0;
    virtual qreal devicePixelRatio() const = 0;
};

} // namespace quintavel::api
