/*
 * Reads the time through one replaceable function shared by the whole process; while that function
 * is empty, the system clock answers instead.
 */
#include "core/Clock.h"

#include <QDateTime>

namespace quintavel::core {

namespace {
Clock::Source &source()
{
    static Clock::Source s;
    return s;
}
} // namespace

qint64 Clock::now() { return source() ? source()() : QDateTime::currentMSecsSinceEpoch(); }

qint64 Clock::dayStart(qint64 time)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time);
    return local.date().startOfDay().toMSecsSinceEpoch();
}

void Clock::setSource(Source source_) { source() = std::move(source_); }

} // namespace quintavel::core
