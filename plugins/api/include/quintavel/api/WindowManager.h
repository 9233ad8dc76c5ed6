#pragma once

#include <QObject>
#include <QSize>
#include <QString>

namespace quintavel::api {

// The app's own window, as the app may shape it.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    enum class TitleBarStyle { Normal, Hidden };

    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
    virtual void setTitleBarStyle(TitleBarStyle style) = 0;
    // Logical pixels; devicePixelRatio is passed along so a platform that works in
    // physical pixels can scale the limit.
    virtual void setMinimumSize(QSize logical, qreal devicePixelRatio) = 0;
    virtual QSize minimumSize() const = 0;
    virtual void setSkipTaskbar(bool skip) = 0;
    // Leaves full-screen, restores from maximised or minimised.
    virtual void normalise() = 0;
    virtual void show() = 0;
    virtual bool isVisible() const = 0;
    virtual qreal devicePixelRatio() const = 0;
    virtual QSize size() const = 0;

signals:
    void resized(QSize logical);
};

} // namespace quintavel::api
