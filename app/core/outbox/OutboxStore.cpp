/*
 * Keeps pending writes as rows of the outbox table and tracks each through sending, refusal and
 * removal. Every operation first checks that the database is open, then runs one statement through
 * runStatement, which logs a failure and reports it as false. Rows come back through writeFrom. A
 * send is bracketed by markSending before it and one of markNotSent, markRefused or remove after
 * it, depending on the answer.
 */
#include "core/outbox/OutboxStore.h"

#include "core/DebugLog.h"
#include "core/review/LearnerDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace quintavel::core::outbox {

namespace {

// The order matters: writeFrom reads these columns by position, so a change here needs the same
// change there.
const QString kColumns = QStringLiteral("id, endpoint, body, label, created_at, first_sent_at, attempts, refused, problem");

OutboxWrite writeFrom(const QSqlQuery &q)
{
    OutboxWrite write;
    write.id = q.value(0).toLongLong();
    write.endpoint = q.value(1).toInt();
    write.body = q.value(2).toByteArray();
    write.label = q.value(3).toString();
    write.createdAt = q.value(4).toLongLong();
    write.firstSentAt = q.value(5).toLongLong();
    write.attempts = q.value(6).toInt();
    write.refused = q.value(7).toBool();
    write.problem = q.value(8).toString();
    return write;
}

// One statement with its values; false (one log line) when the database refused it.
bool runStatement(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    bool ok = q.prepare(sql);
    for (const QVariant &value : values)
        q.addBindValue(value);
    // A failed prepare skips exec, so lastError() still describes the prepare failure.
    ok = ok && q.exec();
    if (!ok)
        debugLog(QStringLiteral("Outbox: %1: %2").arg(sql.left(40), q.lastError().text()));
    return ok;
}

} // namespace

OutboxStore::OutboxStore(const QString &path) : m_db(std::make_unique<review::LearnerDatabase>(path)) {}

// Defined here, where LearnerDatabase is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
OutboxStore::~OutboxStore() = default;

bool OutboxStore::isOpen() const { return m_db->isOpen(); }

std::optional<qint64> OutboxStore::add(int endpoint, const QByteArray &body, const QString &label, qint64 now,
                                       qint64 firstSentAt)
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery q(m_db->connection());
    if (!runStatement(q,
                      QStringLiteral("INSERT INTO outbox (endpoint, body, label, created_at, first_sent_at)"
                                     " VALUES (?, ?, ?, ?, ?)"),
                      {endpoint, body, label, now, firstSentAt}))
        return std::nullopt;
    return q.lastInsertId().toLongLong();
}

QList<OutboxWrite> OutboxStore::all() const
{
    QList<OutboxWrite> writes;
    if (!isOpen())
        return writes;
    QSqlQuery q(m_db->connection());
    if (!runStatement(q, QStringLiteral("SELECT %1 FROM outbox ORDER BY id").arg(kColumns), {}))
        return writes;
    while (q.next())
        writes.append(writeFrom(q));
    return writes;
}

std::optional<OutboxWrite> OutboxStore::find(qint64 id) const
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery q(m_db->connection());
    // A missing row and a refused query both give nullopt.
    if (!runStatement(q, QStringLiteral("SELECT %1 FROM outbox WHERE id = ?").arg(kColumns), {id}) || !q.next())
        return std::nullopt;
    return writeFrom(q);
}

int OutboxStore::count() const
{
    if (!isOpen())
        return 0;
    QSqlQuery q(m_db->connection());
    if (!runStatement(q, QStringLiteral("SELECT COUNT(*) FROM outbox"), {}) || !q.next())
        return 0;
    // Zero is also the answer when the database is closed or refuses the query, so it does not
    // prove the outbox empty.
    return q.value(0).toInt();
}

bool OutboxStore::markSending(qint64 id, qint64 now)
{
    if (!isOpen())
        return false;
    QSqlQuery q(m_db->connection());
    // The CASE keeps the earliest sending time: sent at 500 and again at 900, a row holds 500 with
    // two attempts. The values bind in the order of the question marks, time before id.
    return runStatement(q,
                        QStringLiteral("UPDATE outbox SET attempts = attempts + 1,"
                                       " first_sent_at = CASE WHEN first_sent_at = 0 THEN ? ELSE first_sent_at END"
                                       " WHERE id = ?"),
                        {now, id});
}

bool OutboxStore::markNotSent(qint64 id)
{
    if (!isOpen())
        return false;
    QSqlQuery q(m_db->connection());
    // Zero makes maybeDelivered() false again and lets the next markSending record a fresh time;
    // the attempt stays counted.
    return runStatement(q, QStringLiteral("UPDATE outbox SET first_sent_at = 0 WHERE id = ?"), {id});
}

bool OutboxStore::remove(qint64 id)
{
    if (!isOpen())
        return false;
    QSqlQuery q(m_db->connection());
    // True means the statement ran, even if no row had this id.
    return runStatement(q, QStringLiteral("DELETE FROM outbox WHERE id = ?"), {id});
}

bool OutboxStore::markRefused(qint64 id, const QString &problem)
{
    if (!isOpen())
        return false;
    QSqlQuery q(m_db->connection());
    // A refusal without words is stored as an empty text, not as no value.
    const QString text = problem.isNull() ? QStringLiteral("") : problem;
    return runStatement(q, QStringLiteral("UPDATE outbox SET refused = 1, problem = ? WHERE id = ?"), {text, id});
}

} // namespace quintavel::core::outbox
