// The file's layout, step by step, and the migration that brings an older file up to
// date. A new step is one more entry at the end of kLayoutSteps; a file at version n runs
// the steps after n, all in one transaction.
#include "core/review/LearnerDatabase.h"

#include "core/DebugLog.h"
#include "core/review/LearnerDatabaseSql.h"

#include <QSqlError>
#include <QStringList>
#include <iterator>

namespace quintavel::core::review {

namespace {

// Each step of the layout, oldest first; a file at version n runs the steps after n.
const QStringList kLayoutSteps[] = {
    // 1: cards and their review log.
    {
        QStringLiteral("CREATE TABLE cards (id INTEGER PRIMARY KEY, word TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                       " added_at INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0, step INTEGER NOT NULL DEFAULT 0,"
                       " due INTEGER NOT NULL, stability REAL NOT NULL DEFAULT 0, difficulty REAL NOT NULL DEFAULT 0,"
                       " reps INTEGER NOT NULL DEFAULT 0, lapses INTEGER NOT NULL DEFAULT 0,"
                       " last_review INTEGER NOT NULL DEFAULT 0, scheduled_days INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE TABLE review_log (id INTEGER PRIMARY KEY, card_id INTEGER NOT NULL REFERENCES cards(id),"
                       " reviewed_at INTEGER NOT NULL, grade INTEGER NOT NULL, elapsed_days INTEGER NOT NULL,"
                       " scheduled_days INTEGER NOT NULL, state_before INTEGER NOT NULL, state_after INTEGER NOT NULL)"),
    },
    // 2: where a card came from and whether it is suspended, meanings kept for offline
    // review, settings, and the indexes of the queue and the statistics.
    {
        QStringLiteral("ALTER TABLE cards ADD COLUMN source INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE cards ADD COLUMN suspended INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE TABLE meanings (word TEXT PRIMARY KEY COLLATE NOCASE, meanings TEXT NOT NULL,"
                       " fetched_at INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX cards_queue ON cards (suspended, state, due)"),
        QStringLiteral("CREATE INDEX review_log_card ON review_log (card_id, reviewed_at)"),
        QStringLiteral("CREATE INDEX review_log_time ON review_log (reviewed_at)"),
    },
    // 3: the writes waiting for the servers, in the order the learner made them
    // (core/outbox/OutboxStore keeps its SQL).
    {
        QStringLiteral("CREATE TABLE outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, endpoint INTEGER NOT NULL,"
                       " body BLOB NOT NULL, label TEXT NOT NULL, created_at INTEGER NOT NULL,"
                       " first_sent_at INTEGER NOT NULL DEFAULT 0, attempts INTEGER NOT NULL DEFAULT 0,"
                       " refused INTEGER NOT NULL DEFAULT 0, problem TEXT NOT NULL DEFAULT '')"),
    },
};

} // namespace

const int LearnerDatabase::schemaVersion = int(std::size(kLayoutSteps));

LearnerDatabase::Status LearnerDatabase::migrate()
{
    using learner_sql::exec;
    QSqlQuery q(m_c->db);
    // Immediate: the write lock first, then the version, so a second program opening the
    // same new file waits and then finds it migrated.
    if (!exec(q, QStringLiteral("BEGIN IMMEDIATE")))
        return isDamage(q.lastError()) ? Status::damaged : Status::unavailable;
    bool ok = exec(q, QStringLiteral("PRAGMA user_version")) && q.next();
    const int version = ok ? q.value(0).toInt() : 0;
    q.finish();
    if (ok && version > schemaVersion) {
        exec(q, QStringLiteral("ROLLBACK"));
        return Status::newerLayout;
    }
    // Every step still to run in the one transaction: the file ends at this program's
    // layout or stays exactly as it was.
    for (int step = version; ok && step < schemaVersion; ++step)
        for (const QString &sql : kLayoutSteps[step])
            ok = ok && exec(q, sql);
    // PRAGMA takes no bound values; the number is ours.
    if (ok && version < schemaVersion)
        ok = exec(q, QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    if (ok && exec(q, QStringLiteral("COMMIT")))
        return Status::open;
    const QSqlError error = q.lastError();
    exec(q, QStringLiteral("ROLLBACK"));
    debugLog(QStringLiteral("Learner database: migration from layout %1 failed, the file is as it was").arg(version));
    return isDamage(error) ? Status::damaged : Status::migrationFailed;
}

} // namespace quintavel::core::review
