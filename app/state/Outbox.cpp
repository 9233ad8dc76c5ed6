/*
 * Keeps writes for the server in a store of the signed-in learner and sends them one at a time.
 * enqueue() stores a write and starts pump(), which sends the first write not refused, notes the
 * outcome in the store and emits settled(), the signal that watch() and nextOutcome() listen for.
 * A failed send ends the run and starts m_retry, whose pauses grow with m_failures; a new write,
 * sendNow() or contact with the server can cut a pause short. m_pending is the copy of the store's
 * list that callers see, renewed by reload().
 */
#include "state/Outbox.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "core/outbox/OutboxStore.h"
#include "core/review/LearnerDatabase.h"
#include "services/http/HttpJsonClient.h"
#include "services/http/RequestBuilder.h"
#include "services/outbox/WriteDelivery.h"
#include "state/Providers.h"

#include <QDateTime>
#include <QCoro/QCoroSignal>
#include <QPointer>
#include <algorithm>

namespace quintavel::state {

namespace {

using namespace std::chrono_literals;
using core::outbox::OutboxStore;
using services::Delivery;

// Picked by the number of failures in a row, and shared by every Outbox since it is a global.
std::vector<std::chrono::milliseconds> g_pauses{5s, 30s, 2min, 10min};

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

Outbox::Outbox(QObject *parent) : QObject(parent)
{
    // Single shot, because each run of pump() decides for itself whether another pause is needed.
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { pump(); });
    connect(&services::ServerContact::instance(), &services::ServerContact::reached, this, &Outbox::onServerReached);
}

Outbox::~Outbox() = default;

std::vector<std::chrono::milliseconds> Outbox::pauses() { return g_pauses; }

// The list must hold at least one pause: scheduleRetry() uses its last index and onServerReached()
// reads its front.
void Outbox::setPauses(std::vector<std::chrono::milliseconds> pauses) { g_pauses = std::move(pauses); }

QCoro::Task<bool> Outbox::openLearner()
{
    QPointer<Outbox> self(this);
    const QString userId = (co_await core::PreferencesStore::getString(core::PrefKeys::userId)).value_or(QString());
    if (!self)
        co_return false;
    const QString file = core::review::LearnerDatabase::fileFor(userId);
    // m_learnerKnown makes the first call open a store whatever the file name is. For the same
    // learner the store, the timer and the failure count are left alone.
    if (m_learnerKnown && file == m_file)
        co_return m_store != nullptr;
    // Another learner: their writes, and none of the last one's pauses.
    m_file = file;
    m_learnerKnown = true;
    m_retry.stop();
    m_failures = 0;
    auto store = std::make_shared<OutboxStore>(file);
    // A null m_store stands for a store that did not open: the list is then empty, enqueue()
    // returns 0 and pump() stops.
    m_store = store->isOpen() ? store : nullptr;
    reload();
    co_return m_store != nullptr;
}

void Outbox::reload()
{
    m_pending = m_store ? m_store->all() : QList<Write>();
    emit changed();
}

bool Outbox::holds(qint64 id) const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [id](const Write &write) { return write.id == id; });
}

// Returns the id of the kept write, or 0 when it could not be formed or stored. The body is formed
// once, here, so every later try sends the same bytes.
QCoro::Task<qint64> Outbox::enqueue(services::Endpoint endpoint, core::Json arguments, QString label, Keeping keeping)
{
    QPointer<Outbox> self(this);
    std::optional<core::Json> body;
    try {
        body = co_await services::RequestBuilder::envelope(endpoint, std::move(arguments));
    } catch (const std::exception &error) {
        core::debugLog(QStringLiteral("Outbox: write not formed: ") + QString::fromUtf8(error.what()));
    }
    if (!self || !body)
        co_return 0;
    const bool open = co_await openLearner();
    if (!self)
        co_return 0;
    const int number = services::Endpoints::rule(endpoint).number;
    const QByteArray wire = services::HttpJsonClient::wireText(*body);
    std::optional<qint64> id;
    if (open && keeping.once) {
        for (const Write &write : m_store->all()) {
            // The same endpoint and the same bytes count as the same write, and its id is returned
            // without a new send. A refused one does not count, so the action can be kept again.
            if (!write.refused && write.endpoint == number && write.body == wire)
                co_return write.id;
        }
    }
    if (open)
        id = m_store->add(number, wire, label, nowMs(), keeping.maybeSentSince);
    if (!id) {
        core::debugLog(QStringLiteral("Outbox: the write could not be kept: ") + label);
        co_return 0;
    }
    reload();
    // A new action goes at once, even while an older write waits for its pause.
    m_retry.stop();
    pump();
    co_return *id;
}

void Outbox::watch(qint64 id, QObject *context, std::function<void(Outcome)> onSettled)
{
    // The handler needs its own connection to end it, but that exists only once connect() has
    // returned, hence the shared holder. `queued` is not final, so the handler stays connected for
    // the outcomes that follow.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &Outbox::settled, context,
                          [id, connection, onSettled = std::move(onSettled)](qint64 which, Outcome outcome) {
                              if (which != id)
                                  return;
                              if (outcome != Outcome::queued)
                                  QObject::disconnect(*connection);
                              onSettled(outcome);
                          });
}

QCoro::Task<Outbox::Outcome> Outbox::nextOutcome(qint64 id)
{
    while (true) {
        // Outcomes of other writes are skipped. Only signals emitted during the wait are seen, so
        // call this right after the write is kept.
        const auto [which, outcome] = co_await qCoro(this, &Outbox::settled);
        if (which == id)
            co_return outcome;
    }
}

QCoro::Task<Outbox::Sent> Outbox::keepAndSend(services::Endpoint endpoint, core::Json arguments, QString label)
{
    QPointer<Outbox> self(this);
    Sent sent;
    const qint64 id = co_await enqueue(endpoint, std::move(arguments), std::move(label));
    if (!self || id == 0)
        co_return sent;
    sent.outcome = co_await nextOutcome(id);
    // pump() renews m_pending before it emits settled(), so the refused write is already listed
    // with its problem text.
    if (self && sent.outcome == Outcome::refused) {
        for (const Write &write : std::as_const(m_pending)) {
            if (write.id == id)
                sent.problem = write.problem;
        }
    }
    co_return sent;
}

QCoro::Task<QString> Outbox::sendThrough(services::Endpoint endpoint, core::Json arguments, QString label)
{
    const Sent sent = co_await keepAndSend(endpoint, std::move(arguments), std::move(label));
    // "fail" also covers a write that is still queued: it stays in the store and may be delivered
    // later.
    co_return sent.outcome == Outcome::delivered ? QStringLiteral("success") : QStringLiteral("fail");
}

void Outbox::sendNow()
{
    m_retry.stop();
    pump();
}

void Outbox::dismiss(qint64 id)
{
    if (!m_store)
        return;
    const auto write = m_store->find(id);
    // Only a refused write can be dismissed; one still due to be sent stays.
    if (!write || !write->refused)
        return;
    m_store->remove(id);
    reload();
}

QCoro::Task<void> Outbox::followLearner()
{
    co_await openLearner();
    pump();
}

void Outbox::scheduleRetry()
{
    const auto &pauses = g_pauses;
    // With the default pauses, 1 failure gives index 0 (5 s), 4 give index 3 (10 min), and 9 stay
    // at 10 min. A pause without a failed send has a count of 0 and is treated as 1.
    const std::size_t index = std::min<std::size_t>(std::size_t(std::max(m_failures, 1) - 1), pauses.size() - 1);
    m_retry.start(pauses.at(index));
}

void Outbox::onServerReached()
{
    // The network is back: what waits for its pause goes now, but never sooner than the
    // first pause after the last try, so a server that answers reads and fails writes is
    // not sent the same write on every read.
    if (m_pumping)
        return;
    if (!m_retry.isActive()) {
        // Whoever is signed in now (a sign-in is such a request): their writes go.
        followLearner();
        return;
    }
    // If the last try was at 100 s and the first pause is 5 s, contact at 102 s gives a wait of 3
    // s, and contact at 110 s gives 0. The timer is only ever shortened here, never extended.
    const qint64 due = m_lastAttempt + qint64(g_pauses.front().count());
    const qint64 wait = std::max<qint64>(0, due - nowMs());
    if (wait < m_retry.remainingTime())
        m_retry.start(int(wait));
}

QCoro::Task<void> Outbox::pump()
{
    // One run at a time keeps the writes in order. A call made meanwhile leaves m_again, so that
    // the running one goes round again instead of starting a pause.
    if (m_pumping) {
        m_again = true;
        co_return;
    }
    m_pumping = true;
    QPointer<Outbox> self(this);
    bool waitForPause = false;
    qint64 failedId = 0;
    while (!waitForPause) {
        m_again = false;
        const bool open = co_await openLearner();
        if (!self)
            co_return;
        if (!open)
            break;
        // This learner's store, held through the send: a learner switch meanwhile leaves
        // the outcome in the file the write came from.
        const std::shared_ptr<OutboxStore> store = m_store;
        std::optional<Write> next;
        // Refused writes are passed over, so they do not hold up those behind them.
        for (const Write &write : store->all()) {
            if (!write.refused) {
                // This copy is taken before markSending(), so maybeDelivered() below speaks of
                // earlier tries, not of this one.
                next = write;
                break;
            }
        }
        if (!next)
            break;
        // Noted in the store before the send, so that if the program ends midway the write is
        // known to have perhaps arrived. If that cannot be noted, nothing is sent.
        if (!store->markSending(next->id, nowMs()))
            break;
        // onServerReached() measures the shortest allowed gap from this moment.
        m_lastAttempt = nowMs();
        const Delivery delivery = co_await services::WriteDelivery::deliver(*next);
        if (!self)
            co_return;
        Outcome outcome = Outcome::queued;
        switch (delivery.outcome) {
        case Delivery::Outcome::delivered:
            m_failures = 0;
            outcome = Outcome::delivered;
            // Kept although it arrived, it is checked before it goes again: it waits.
            waitForPause = !store->remove(next->id);
            break;
        case Delivery::Outcome::refused:
            core::debugLog(QStringLiteral("Outbox: the server refused %1: %2").arg(next->label, delivery.problem));
            outcome = Outcome::refused;
            // If the refusal cannot be stored, the next round would pick the same write at once;
            // the pause prevents that.
            waitForPause = !store->markRefused(next->id, delivery.problem);
            break;
        case Delivery::Outcome::failed:
            // Refused with an error status, a write that had not gone out before still has not.
            if (delivery.answered && !next->maybeDelivered())
                store->markNotSent(next->id);
            ++m_failures;
            waitForPause = true;
            failedId = next->id;
            break;
        }
        // After a learner switch m_pending belongs to another store, which this send has not
        // changed.
        if (store == m_store)
            reload();
        // A listener may destroy the outbox, hence the check that follows.
        emit settled(next->id, outcome);
        if (!self)
            co_return;
    }
    // Cleared before the signals and the restart below, as pump() would otherwise return at once.
    m_pumping = false;
    // With writes 7, 8 and 9 where 7 failed, 7 was reported in the loop above, and 8 and 9 are
    // reported here. The loop walks a copy because a listener may cause m_pending to be renewed.
    if (waitForPause) {
        // The writes behind the one that failed wait with it, in order.
        for (const Write &write : QList<Write>(m_pending)) {
            if (!write.refused && write.id != failedId)
                emit settled(write.id, Outcome::queued);
            if (!self)
                co_return;
        }
    }
    // A call that came during the run outranks the pause: the writes are tried again now.
    if (waitForPause && !m_again)
        scheduleRetry();
    else if (m_again)
        pump();
}

Outbox &outbox() { return Providers::get<Outbox>(); }

} // namespace quintavel::state
