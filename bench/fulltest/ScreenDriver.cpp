/*
 * Polls the widget tree until a wanted name shows or is gone, and queues clicks on the buttons it
 * finds. Finding and pressing share the loop in findAt, while gone runs the same loop the other
 * way round. Each round searches the tree afresh, then sleeps on a timer so that the event loop
 * can change what shows. A wait that outlasts its deadline throws DriveError, whose message lists
 * the names showing at that moment.
 */
#include "ScreenDriver.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QCoro/QCoroTimer>

namespace quintavel::bench {

namespace {

constexpr ScreenDriver::Milliseconds kPoll{200};

// The names showing now, for a failure's message.
QString showingNames()
{
    QStringList names;
    for (QWidget *widget : ShownWidgets::all()) {
        const QString name = ShownWidgets::nameOf(widget).simplified();
        if (!name.isEmpty() && !names.contains(name))
            names << name.left(60);
    }
    return names.mid(0, 60).join(QStringLiteral(" | "));
}

} // namespace

DriveError::DriveError(const QString &what)
    : std::runtime_error((what + QStringLiteral("\n  showing: ") + showingNames()).toStdString())
{
}

QCoro::Task<QWidget *> ScreenDriver::findAt(NameQuery query, Seconds timeout, bool last) const
{
    // The product is a fractional duration, hence the cast: 20 s at a patience of 1.5 waits 30000
    // ms.
    const QDeadlineTimer deadline(std::chrono::duration_cast<Milliseconds>(timeout * m_patience));
    for (;;) {
        const QList<QWidget *> found = ShownWidgets::matching(query);
        if (!found.isEmpty())
            co_return last ? found.last() : found.first();
        // Tested after the search, so even a zero timeout looks once.
        if (deadline.hasExpired())
            throw DriveError(QStringLiteral("nothing showing %1").arg(query.describe()));
        co_await pause(kPoll);
    }
}

QCoro::Task<QWidget *> ScreenDriver::find(NameQuery query, Seconds timeout) const
{
    co_return co_await findAt(std::move(query), timeout, false);
}

QCoro::Task<> ScreenDriver::gone(NameQuery query, Seconds timeout) const
{
    const QDeadlineTimer deadline(std::chrono::duration_cast<Milliseconds>(timeout * m_patience));
    while (!ShownWidgets::matching(query).isEmpty()) {
        if (deadline.hasExpired())
            throw DriveError(QStringLiteral("still showing: %1").arg(query.describe()));
        co_await pause(kPoll);
    }
}

QAbstractButton *ScreenDriver::pressable(QWidget *widget, const NameQuery &query)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        throw DriveError(QStringLiteral("the widget %1 (%2) cannot be pressed")
                             .arg(query.describe(), QString::fromLatin1(widget->metaObject()->className())));
    return button;
}

QCoro::Task<> ScreenDriver::press(NameQuery query, Seconds timeout) const
{
    click(pressable(co_await findAt(query, timeout, false), query));
    co_await pause(Milliseconds(400)); // as long as a page slides
}

QCoro::Task<> ScreenDriver::pressTop(NameQuery query) const
{
    click(pressable(co_await findAt(query, Seconds(20), true), query));
    co_await pause(Milliseconds(600)); // a sheet slides away
}

void ScreenDriver::click(QAbstractButton *button)
{
    // Queued, so the click runs from a later turn of the event loop, not inside this call, and is
    // dropped if the button is destroyed first. The pauses after a press leave time for it.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

QCoro::Task<> ScreenDriver::pause(Milliseconds time)
{
    co_await QCoro::sleepFor(time);
}

} // namespace quintavel::bench
