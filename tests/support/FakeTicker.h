#pragma once

#include "core/Ticker.h"

#include <QList>
#include <QPointer>

namespace quintavel::testing {

// A ticker that ticks only when the test says so. While a FakeClock lives, every
// Ticker::create returns one of these, so countdowns run without sleeping, and the time
// of day (core::Clock) stands still but for the second each round of ticks moves it.
class FakeTicker : public core::Ticker {
    Q_OBJECT
public:
    using core::Ticker::Ticker;

    void start(int intervalMs) override { m_interval = intervalMs; m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const { return m_interval; }

    // Delivers one tick if running (a stopped timer stays silent, as a real one would).
    void fire();

private:
    bool m_active = false;
    int m_interval = 0;
};

class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    // Tickers created so far that still exist, oldest first.
    QList<FakeTicker *> tickers() const;
    // Tickers that exist and are running.
    QList<FakeTicker *> running() const;
    // Fires every running ticker n times, the time of day one second on before each round.
    void advance(int ticks = 1);
    // Moves the time of day on without a tick, as a suspended computer wakes up to.
    void jump(qint64 ms) { m_now += ms; }
    qint64 now() const { return m_now; }

private:
    QList<QPointer<FakeTicker>> m_created;
    qint64 m_now;
};

} // namespace quintavel::testing
