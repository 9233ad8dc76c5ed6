// The file's layout, step by step, and the migration that brings an older file up to
// date. A new step is one more entry at the end of kLayoutSteps.
#include "core/review/LearnerDatabase.h"

#include "core/DebugLog.h"
#include "core/review/LearnerDatabaseSql.h"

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
};

} // namespace

const int LearnerDatabase::schemaVersion = int(std::size(kLayoutSteps));

bool LearnerDatabase::migrate()
{
    using learner_sql::exec;
    const int version = int(learner_sql::scalar(m_c->db, QStringLiteral("PRAGMA user_version")));
    if (version > schemaVersion) {
        debugLog(QStringLiteral("Learner database: layout %1 is newer than this program's").arg(version));
        return false;
    }
    for (int step = version; step < schemaVersion; ++step) {
        if (!m_c->db.transaction())
            return false;
        QSqlQuery q(m_c->db);
        bool ok = true;
        for (const QString &sql : kLayoutSteps[step])
            ok = ok && exec(q, sql);
        // PRAGMA takes no bound values; the number is ours.
        ok = ok && exec(q, QStringLiteral("PRAGMA user_version = %1").arg(step + 1));
        if (!ok || !m_c->db.commit()) {
            m_c->db.rollback();
            debugLog(QStringLiteral("Learner database: migration to layout %1 failed").arg(step + 1));
            return false;
        }
    }
    return true;
}

} // namespace quintavel::core::review
