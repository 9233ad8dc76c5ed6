#include "QtWindowManager.h"

#include <QEvent>

namespace quintavel::plugins {

QtWindowManager::QtWindowManager(QWidget *window) : api::WindowManager(window), m_window(window)
{
    window->installEventFilter(this);
}

void QtWindowManager::setTitle(const QString &title) { m_window->setWindowTitle(title); }
QString QtWindowManager::title() const { return m_window->windowTitle(); }

void QtWindowManager::setTitleBarStyle(TitleBarStyle style)
{
    m_window->setWindowFlag(Qt::FramelessWindowHint, style == TitleBarStyle::Hidden);
    m_window->setWindowFlag(Qt::WindowMinMaxButtonsHint, style == TitleBarStyle::Normal);
    m_window->setWindowFlag(Qt::WindowCloseButtonHint, true);
}

// Qt already works in logical pixels, so the ratio needs no further scaling here.
void QtWindowManager::setMinimumSize(QSize logical, qreal) { m_window->setMinimumSize(logical); }
QSize QtWindowManager::minimumSize() const { return m_window->minimumSize(); }

void QtWindowManager::setSkipTaskbar(bool skip)
{
    // A plain top-level window is in the taskbar; a tool window is not.
    m_window->setWindowFlag(Qt::Tool, skip);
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
