/*
 * Puts time under a test's control: a FakeClock installs its own time source and ticker factory,
 * and advance() moves the time and then fires the tickers.
 */
#include "FakeTicker.h"

#include "core/Clock.h"

#include <QDateTime>

namespace quintavel::testing {

void FakeTicker::fire()
{
    if (m_active)
        emit tick();
}

FakeClock::FakeClock() : m_now(QDateTime::currentMSecsSinceEpoch())
{
    core::Clock::setSource([this] { return m_now; });
    core::Ticker::setFactory([this](QObject *parent) {
        auto *ticker = new FakeTicker(parent);
        m_created.append(ticker);
        return ticker;
    });
}

FakeClock::~FakeClock()
{
    // Both installed lambdas capture `this`, so they must be replaced before the object goes.
    core::Ticker::setFactory({});
    core::Clock::setSource({});
}

QList<FakeTicker *> FakeClock::tickers() const
{
    QList<FakeTicker *> alive;
    for (const auto &ticker : m_created)
        if (ticker)
            alive.append(ticker);
    return alive;
}

QList<FakeTicker *> FakeClock::running() const
{
    QList<FakeTicker *> active;
    for (auto *ticker : tickers())
        if (ticker->isActive())
            active.append(ticker);
    return active;
}

void FakeClock::advance(int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        // Each round counts as one second whatever interval a ticker asked for: from 10000,
        // advance(3) fires at 11000, 12000 and 13000.
        m_now += 1000;
        // The list is taken afresh each round, so a ticker started by a slot first fires in the
        // next one.
        for (auto *ticker : running())
            ticker->fire();
    }
}

} // namespace quintavel::testing
