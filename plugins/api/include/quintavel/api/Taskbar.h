/*
 * Contract for the buttons on a window's taskbar thumbnail: plain button descriptions go in as one
 * list and are read back as the same type.
 */
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace quintavel::api {

struct ThumbnailButton {
    QString iconPath;
    QString tooltip;
    int flags = 0;
    std::function<void()> onClick;
};

// Thumbnail toolbar of the window's taskbar entry.
class Taskbar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setThumbnailToolbar(const QList<ThumbnailButton> &buttons) = 0;
    virtual QList<ThumbnailButton> thumbnailToolbar() const = 0;
};

} // namespace quintavel::api
