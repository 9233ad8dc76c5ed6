#pragma once

// Every write that changes the learner's data on the servers goes through here: it is
// kept in the learner's own database the moment the learner's action is accepted, then
// sent, and it leaves only once the server has it. Writes go in the order they were
// made, one at a time; after a failure again after a growing pause, at start-up, and at
// once when the servers answer any request again. A write whose earlier send may have
// arrived is checked against the server before it goes again, so it is stored once.
// A write the server refuses is kept, marked, until the learner dismisses it.
//
// The outbox is the signed-in learner's: signing in as another learner switches to that
// learner's writes; the others stay in their own file until their learner is back.

#include "core/outbox/OutboxWrite.h"
#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quintavel::core::outbox {
class OutboxStore;
}

namespace quintavel::state {

// How a write is kept.
struct OutboxKeeping {
    // A write that may have gone out before, from this moment on (0: it has not): it is
    // checked against the server before it is sent.
    qint64 maybeSentSince = 0;
    // An identical write already waiting is not kept twice (its id is returned).
    bool once = false;
};

class Outbox : public QObject {
    Q_OBJECT
public:
    using Write = core::outbox::OutboxWrite;
    enum class Outcome { delivered, queued, refused };

    explicit Outbox(QObject *parent = nullptr);
    ~Outbox() override;

    using Keeping = OutboxKeeping;

    // Keeps a write of `endpoint` whose request is formed now from `arguments` (as the
    // endpoint's call would form it) and starts sending it. `label` says what it is to
    // the learner. The write's id; 0 when it could not be formed or kept (logged).
    QCoro::Task<qint64> enqueue(services::Endpoint endpoint, core::Json arguments, QString label,
                                Keeping keeping = {});
    // How the next send of write `id` ends (a write behind one that failed waits too).
    QCoro::Task<Outcome> nextOutcome(qint64 id);
    // How the first send of a write ended; a refused write says why.
    struct Sent {
        std::optional<Outcome> outcome; // none: the write could not be kept
        QString problem;
    };
    // Keeps a write (as enqueue) and waits for its first send.
    QCoro::Task<Sent> keepAndSend(services::Endpoint endpoint, core::Json arguments, QString label);
    // The same as "success" once the server has it, "fail" while it waits in the outbox
    // or when it was refused or not kept.
    QCoro::Task<QString> sendThrough(services::Endpoint endpoint, core::Json arguments, QString label);
    // Whether write `id` of the signed-in learner is still kept (waiting or refused).
    bool holds(qint64 id) const;

    // Calls `onSettled` after each send of write `id` while `context` lives, the last time
    // when it has arrived or been refused.
    void watch(qint64 id, QObject *context, std::function<void(Outcome)> onSettled);

    // The signed-in learner's kept writes, oldest first (refused ones included).
    const QList<Write> &pending() const { return m_pending; }
    int pendingCount() const { return int(m_pending.size()); }

    // Sends what is waiting now instead of after the pause.
    void sendNow();
    // Forgets a refused write (the learner has seen it).
    void dismiss(qint64 id);
    // Reads the signed-in learner again (after signing in or out) and sends their writes.
    QCoro::Task<void> followLearner();

    // The pauses after the first, second, ... failure; the last repeats.
    static std::vector<std::chrono::milliseconds> pauses();
    // Tests shorten them.
    static void setPauses(std::vector<std::chrono::milliseconds> pauses);

signals:
    void changed();
    // One send of write `id` has ended: it arrived, it waits for the next try, or it was refused.
    void settled(qint64 id, Outcome outcome);

private:
    QCoro::Task<void> pump();
    QCoro::Task<bool> openLearner();
    void reload();
    void scheduleRetry();
    void onServerReached();

    QString m_file; // the signed-in learner's database file
    bool m_learnerKnown = false;
    std::shared_ptr<core::outbox::OutboxStore> m_store;
    QList<Write> m_pending;
    QTimer m_retry;
    int m_failures = 0;
    qint64 m_lastAttempt = 0;
    bool m_pumping = false;
    bool m_again = false;
};

Outbox &outbox();

} // namespace quintavel::state
