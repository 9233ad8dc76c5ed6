#include "QtWindowManager.h"

#include <QEvent>

namespace quintavel::plugins {

QtWindowManager::QtWindowManager(QWidget *window) : api::WindowManager(window), m_window(window)
{
    window->installEventFilter(this);
}

void QtWindowManager::setTitle(const QString &title) { m_window->setWindowTitle(title); }
QString QtWindowManager::title() const { return m_window->windowTitle(); }

// A change of a shown window's flags takes it off the screen and puts it back: each
// change is made at once, and flags the window already has change nothing.
void QtWindowManager::setTitleBarStyle(TitleBarStyle style)
{
    Qt::WindowFlags flags = m_window->windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, style == TitleBarStyle::Hidden);
    flags.setFlag(Qt::WindowMinMaxButtonsHint, style == TitleBarStyle::Normal);
    flags.setFlag(Qt::WindowCloseButtonHint, true);
    m_window->setWindowFlags(flags);
}

// Qt already works in logical pixels, so the ratio needs no further scaling here.
void QtWindowManager::setMinimumSize(QSize logical, qreal) { m_window->setMinimumSize(logical); }
QSize QtWindowManager::minimumSize() const { return m_window->minimumSize(); }

void QtWindowManager::setSkipTaskbar(bool skip)
{
    // A plain top-level window is in the taskbar; a tool window is not. Qt::Tool is a
    // window type that shares its bits with Qt::Window, so the type is set as a whole.
    const Qt::WindowFlags flags = m_window->windowFlags();
    m_window->setWindowFlags((flags & ~Qt::WindowType_Mask) | (skip ? Qt::Tool : Qt::Window));
}

void QtWindowManager::normalise()
{
    m_window->setWindowState(m_window->windowState()
                             & ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
}

void QtWindowManager::show()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool QtWindowManager::isVisible() const { return m_window->isVisible(); }
qreal QtWindowManager::devicePixelRatio() const { return m_window->devicePixelRatioF(); }
QSize QtWindowManager::size() const { return m_window->size(); }

bool QtWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        emit resized(m_window->size());
    return false;
}

} // namespace quintavel::plugins
