#pragma once

// The learner's writes waiting for the servers, in the learner's own database file (the
// file of the review cards). Each change is one statement, so one transaction: a program
// killed at any moment finds a write either still here or gone after the server had it.

#include "core/outbox/OutboxWrite.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace quintavel::core::review {
class LearnerDatabase;
}

namespace quintavel::core::outbox {

class OutboxStore {
public:
    // Opens (and brings to the current layout) the learner database at `path`.
    explicit OutboxStore(const QString &path);
    ~OutboxStore();
    OutboxStore(const OutboxStore &) = delete;
    OutboxStore &operator=(const OutboxStore &) = delete;

    bool isOpen() const;

    // Keeps a new write; its id, or none when the database refused (nothing kept).
    std::optional<qint64> add(int endpoint, const QByteArray &body, const QString &label, qint64 now,
                              qint64 firstSentAt = 0);
    // Every kept write, refused ones included, oldest first.
    QList<OutboxWrite> all() const;
    std::optional<OutboxWrite> find(qint64 id) const;
    int count() const;

    // The write goes out now: counted, and from its first sending on it may have arrived.
    bool markSending(qint64 id, qint64 now);
    // The send answered with an error status: it stored nothing, so the write is again
    // one that has not gone out.
    bool markNotSent(qint64 id);
    // The server has it, or the learner dismissed it.
    bool remove(qint64 id);
    bool markRefused(qint64 id, const QString &problem);

private:
    std::unique_ptr<review::LearnerDatabase> m_db;
};

} // namespace quintavel::core::outbox
