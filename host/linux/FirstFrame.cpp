#include "FirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace quintavel::host {

namespace {

// Waits for the window's first exposure on the screen. Qt paints the whole window and
// flushes it to the screen while it handles that event, so a call queued from it runs
// right after the first frame is there. One watcher a window keeps its calls in order.
class FirstFrameWatcher : public QObject {
    Q_OBJECT
public:
    static FirstFrameWatcher *of(QWidget *window)
    {
        if (auto *watcher = window->findChild<FirstFrameWatcher *>(QString(), Qt::FindDirectChildrenOnly))
            return watcher;
        return new FirstFrameWatcher(window);
    }

    void add(std::function<void()> then) { m_calls.push_back(std::move(then)); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists from the show event on, before it is mapped.
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
            m_window->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window->windowHandle() == watched
                   && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit FirstFrameWatcher(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    void run()
    {
        // Off the window first: a call may close it, or fail and end the program.
        setParent(nullptr);
        deleteLater();
        for (const auto &call : std::exchange(m_calls, {}))
            call();
    }

    QWidget *m_window;
    std::vector<std::function<void()>> m_calls;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    FirstFrameWatcher::of(window)->add(std::move(then));
}

} // namespace quintavel::host

#include "FirstFrame.moc"
