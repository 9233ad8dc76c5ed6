#pragma once

#include "quintavel/api/Clipboard.h"
#include "quintavel/api/ScreenInfo.h"
#include "quintavel/api/Taskbar.h"
#include "quintavel/api/UrlOpener.h"

#include <QPointer>
#include <QWidget>

namespace quintavel::plugins {

// Linux has no thumbnail toolbar; the buttons are kept so the window can offer them
// where the desktop supports it and so the app's request can be observed.
class QtTaskbar : public api::Taskbar {
    Q_OBJECT
public:
    using api::Taskbar::Taskbar;
    void setThumbnailToolbar(const QList<api::ThumbnailButton> &buttons) override { m_buttons = buttons; }
    QList<api::ThumbnailButton> thumbnailToolbar() const override { return m_buttons; }

private:
    QList<api::ThumbnailButton> m_buttons;
};

class QtUrlOpener : public api::UrlOpener {
    Q_OBJECT
public:
    using api::UrlOpener::UrlOpener;
    bool canLaunch(const QUrl &url) const override;
    bool launch(const QUrl &url) override;
};

class QtClipboard : public api::Clipboard {
    Q_OBJECT
public:
    using api::Clipboard::Clipboard;
    void setText(const QString &text) override;
    QString text() const override;
};

class QtScreenInfo : public api::ScreenInfo {
    Q_OBJECT
public:
    explicit QtScreenInfo(QWidget *window) : api::ScreenInfo(window), m_window(window) {}
    QRect availableGeometry() const override;
    qreal devicePixelRatio() const override;

private:
    QPointer<QWidget> m_window;
};

} // namespace quintavel::plugins
