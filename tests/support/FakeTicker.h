#pragma once

#include "core/Ticker.h"

#include <QList>
#include <QPointer>

namespace quintavel::testing {

// A ticker that ticks only when the test says so. While a FakeClock lives, every
// Ticker::create returns one of these, so countdowns run without sleeping.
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
    // Fires every running ticker n times.
    void advance(int ticks = 1);

private:
    QList<QPointer<FakeTicker>> m_created;
};

} // namespace quintavel::testing
