#include "FirstFrameStamp.h"

#include <QEvent>
#include <QSaveFile>
#include <QWidget>
#include <QWindow>
#include <ctime>

namespace quintavel::host {

namespace {

// Waits for the window's first exposure on the screen. Qt paints the whole window and
// flushes it to the screen while it handles that event, so a call queued from it runs
// right after the first frame is there.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget *window, QString path) : QObject(window), m_window(window), m_path(std::move(path))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists from the show event on, before it is mapped.
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
            m_window->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window->windowHandle() == watched
                   && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { write(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void write()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 nanoseconds = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        QSaveFile file(m_path); // whole or not at all: the benchmark may read at any moment
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(nanoseconds) + '\n');
            file.commit();
        }
        deleteLater();
    }

    QWidget *m_window;
    QString m_path;
};

} // namespace

void stampFirstFrame(QWidget *window)
{
    const QString path = qEnvironmentVariable(kFirstFrameFileVariable);
    if (!path.isEmpty())
        new FirstFrameWatcher(window, path);
}

} // namespace quintavel::host
