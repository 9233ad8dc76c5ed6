#pragma once

#include <QtGlobal>
#include <functional>

namespace quintavel::core {

// The time of day for what is scheduled by it (review cards). The real clock unless a
// test installs one it moves itself, as Ticker does for timers.
class Clock {
public:
    using Source = std::function<qint64()>;

    // Milliseconds since 1970 UTC.
    static qint64 now();
    // The local midnight that starts the day holding `time`.
    static qint64 dayStart(qint64 time);
    // Installs the source used by now (an empty function restores the real clock).
    static void setSource(Source source);
};

} // namespace quintavel::core
