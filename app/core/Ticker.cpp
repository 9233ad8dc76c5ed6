/*
 * Supplies periodic tickers: create uses the installed factory, or else a TimerTicker that relays
 * QTimer::timeout as tick. A factory must be installed before the tickers it should supply are
 * created.
 */
#include "core/Ticker.h"

#include <QTimer>

namespace quintavel::core {

namespace {

class TimerTicker final : public Ticker {
public:
    explicit TimerTicker(QObject *parent) : Ticker(parent)
    {
        // Qt's default coarse timer may be off by 5% of the interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::tick);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

Ticker::Factory &factory()
{
    static Ticker::Factory f;
    return f;
}

} // namespace

Ticker *Ticker::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new TimerTicker(parent);
}

void Ticker::setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace quintavel::core
