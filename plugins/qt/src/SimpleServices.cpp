/*
 * Answers link, clipboard and screen requests from Qt's desktop and application objects at each
 * call, keeping no copy. The screen queries follow the window while it exists and fall back to the
 * primary screen or the application once it is gone.
 */
#include "SimpleServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace quintavel::plugins {

bool QtUrlOpener::canLaunch(const QUrl &url) const
{
    static const QStringList schemes{"http", "https", "mailto", "tel", "file"};
    // A relative address such as "page.html" is refused, as is a scheme outside the list, such as
    // "ftp".
    return url.isValid() && !url.isRelative() && schemes.contains(url.scheme().toLower());
}

bool QtUrlOpener::launch(const QUrl &url) { return QDesktopServices::openUrl(url); }

void QtClipboard::setText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

QRect QtScreenInfo::availableGeometry() const
{
    QScreen *screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

qreal QtScreenInfo::devicePixelRatio() const
{
    return m_window ? m_window->devicePixelRatioF() : qGuiApp->devicePixelRatio();
}

} // namespace quintavel::plugins
