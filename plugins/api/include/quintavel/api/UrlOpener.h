/*
 * Interface that keeps asking whether a URL can be launched separate from launching it.
 */
#pragma once

#include <QObject>
#include <QUrl>

namespace quintavel::api {

class UrlOpener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool canLaunch(const QUrl &url) const = 0;
    virtual bool launch(const QUrl &url) = 0;
};

} // namespace quintavel::api
