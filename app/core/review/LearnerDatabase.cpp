#include "core/review/LearnerDatabase.h"

#include "core/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <unordered_map>

namespace quintavel::core::review {

namespace {

QString g_folder;

constexpr qint64 kDayMs = FsrsScheduler::dayMs;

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
static_assert(std::size(kLayoutSteps) == LearnerDatabase::schemaVersion);

const QString kCardColumns = QStringLiteral(
    "id, word, source, suspended, added_at, state, step, due, stability, difficulty, reps, lapses, last_review,"
    " scheduled_days");

const QString kNewPerDayKey = QStringLiteral("newPerDay");

ReviewCard cardFrom(const QSqlQuery &q)
{
    ReviewCard card;
    card.id = q.value(0).toLongLong();
    card.word = q.value(1).toString();
    card.source = CardSource(qBound(0, q.value(2).toInt(), 2));
    card.suspended = q.value(3).toBool();
    card.addedAt = q.value(4).toLongLong();
    card.memory.state = CardState(qBound(0, q.value(5).toInt(), 3));
    card.memory.step = q.value(6).toInt();
    card.memory.due = q.value(7).toLongLong();
    card.memory.stability = q.value(8).toDouble();
    card.memory.difficulty = q.value(9).toDouble();
    card.memory.reps = q.value(10).toInt();
    card.memory.lapses = q.value(11).toInt();
    card.memory.lastReview = q.value(12).toLongLong();
    card.memory.scheduledDays = q.value(13).toInt();
    return card;
}

void logError(const QString &what, const QSqlError &error)
{
    debugLog(QStringLiteral("Learner database: %1: %2").arg(what, error.text()));
}

// A statement with its values bound in order; false (one log line) when it failed.
bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values = {})
{
    if (!q.prepare(sql)) {
        logError(sql.left(60), q.lastError());
        return false;
    }
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        logError(sql.left(60), q.lastError());
        return false;
    }
    return true;
}

qint64 scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!exec(q, sql) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

QString wordKey(const QString &word) { return word.trimmed().toLower(); }

} // namespace

struct LearnerDatabase::Connection {
    QString name;
    QSqlDatabase db;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements;
};

QString LearnerDatabase::folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quintavel/learners");
}

void LearnerDatabase::setFolder(const QString &folder) { g_folder = folder; }

QString LearnerDatabase::fileFor(const QString &userId)
{
    // The id is one file name: encoded, it cannot name another folder.
    return QDir(folder()).filePath(QString::fromLatin1(QUrl::toPercentEncoding(userId)) + QStringLiteral(".sqlite"));
}

QSqlQuery *LearnerDatabase::run(const QString &sql, const QVariantList &values) const
{
    if (!m_open)
        return nullptr;
    // Each statement is prepared once and kept: the queue and the counts run often.
    auto found = m_c->statements.find(sql);
    if (found == m_c->statements.end()) {
        auto q = std::make_unique<QSqlQuery>(m_c->db);
        if (!q->prepare(sql)) {
            logError(sql.left(60), q->lastError());
            return nullptr;
        }
        found = m_c->statements.emplace(sql, std::move(q)).first;
    }
    QSqlQuery *q = found->second.get();
    q->finish();
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values.at(i));
    if (!q->exec()) {
        logError(sql.left(60), q->lastError());
        return nullptr;
    }
    return q;
}

qint64 LearnerDatabase::number(const QString &sql, const QVariantList &values) const
{
    QSqlQuery *q = run(sql, values);
    const qint64 value = q && q->next() ? q->value(0).toLongLong() : 0;
    if (q)
        q->finish();
    return value;
}

bool LearnerDatabase::begin() { return m_open && m_c->db.transaction(); }

bool LearnerDatabase::commit(bool ok)
{
    // No statement may be left reading while the transaction ends.
    for (auto &[sql, q] : m_c->statements)
        q->finish();
    if (ok && m_c->db.commit())
        return true;
    m_c->db.rollback();
    return false;
}

LearnerDatabase::LearnerDatabase(QString path) : m_path(std::move(path)), m_c(std::make_unique<Connection>())
{
    static std::atomic<int> connections{0};
    m_c->name = QStringLiteral("learner-%1").arg(++connections);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_open = openFile();
    if (!m_open && QFile::exists(m_path)) {
        keepAside();
        m_open = openFile();
        m_setAside = m_open;
    }
    if (!m_open)
        debugLog(QStringLiteral("Learner database: cannot open ") + QFileInfo(m_path).fileName());
}

LearnerDatabase::~LearnerDatabase()
{
    m_c->statements.clear();
    m_c->db.close();
    m_c->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_c->name);
}

bool LearnerDatabase::openFile()
{
    m_c->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_c->name);
    m_c->db.setDatabaseName(m_path);
    if (!m_c->db.open()) {
        logError(QStringLiteral("open"), m_c->db.lastError());
        return false;
    }
    QSqlQuery q(m_c->db);
    // A file that is not a database, or whose pages do not hold together, fails here.
    if (!exec(q, QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok")) {
        debugLog(QStringLiteral("Learner database: the file does not read as a database"));
        return false;
    }
    q.finish();
    if (!exec(q, QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()
        || q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return false;
    q.finish();
    // In the write-ahead log a commit is on disk for any later reader once it returns,
    // whatever happens to the program; NORMAL skips only the flush that guards a power cut.
    exec(q, QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(q, QStringLiteral("PRAGMA foreign_keys=ON"));
    return migrate();
}

bool LearnerDatabase::migrate()
{
    const int version = int(scalar(m_c->db, QStringLiteral("PRAGMA user_version")));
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

void LearnerDatabase::keepAside()
{
    m_c->db.close();
    m_c->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_c->name);
    const QString aside = m_path + QStringLiteral(".damaged");
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(aside + suffix);
        QFile::rename(m_path + suffix, aside + suffix);
    }
    debugLog(QStringLiteral("Learner database unreadable, kept aside as ") + QFileInfo(aside).fileName()
             + QStringLiteral("; starting afresh"));
}

// -- cards --------------------------------------------------------------------------

bool LearnerDatabase::cardWords(const QStringList &words, CardSource source, qint64 now, SyncResult &counts,
                                QSet<QString> &keys)
{
    QSqlQuery q(m_c->db);
    for (const QString &raw : words) {
        const QString word = raw.trimmed();
        if (word.isEmpty() || keys.contains(wordKey(word)))
            continue;
        keys.insert(wordKey(word));
        if (!exec(q, QStringLiteral("SELECT id, suspended FROM cards WHERE word = ?"), {word}))
            return false;
        if (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            const bool suspended = q.value(1).toBool();
            q.finish();
            // Carded again on purpose: it comes back, and follows where it came from now.
            if (suspended) {
                if (!exec(q, QStringLiteral("UPDATE cards SET suspended = 0, source = ? WHERE id = ?"), {int(source), id}))
                    return false;
                ++counts.revived;
            }
        } else {
            q.finish();
            if (!exec(q, QStringLiteral("INSERT INTO cards (word, source, added_at, due) VALUES (?, ?, ?, ?)"),
                      {word, int(source), now, now}))
                return false;
            ++counts.added;
        }
    }
    return true;
}

int LearnerDatabase::addWords(const QStringList &words, CardSource source, qint64 now)
{
    if (!begin())
        return 0;
    SyncResult counts;
    QSet<QString> keys;
    return commit(cardWords(words, source, now, counts, keys)) ? counts.added : 0;
}

LearnerDatabase::SyncResult LearnerDatabase::syncSavedWords(const QStringList &saved, qint64 now)
{
    SyncResult result;
    if (!begin())
        return result;
    QSet<QString> keep;
    bool ok = cardWords(saved, CardSource::savedWord, now, result, keep);
    QSqlQuery q(m_c->db);
    QList<qint64> gone;
    if (ok && (ok = exec(q, QStringLiteral("SELECT id, word FROM cards WHERE source = ? AND suspended = 0"),
                         {int(CardSource::savedWord)}))) {
        while (q.next())
            if (!keep.contains(wordKey(q.value(1).toString())))
                gone << q.value(0).toLongLong();
        q.finish();
    }
    for (const qint64 id : std::as_const(gone)) {
        if (!(ok = ok && exec(q, QStringLiteral("UPDATE cards SET suspended = 1 WHERE id = ?"), {id})))
            break;
        ++result.suspended;
    }
    return commit(ok) ? result : SyncResult{};
}

std::optional<ReviewCard> LearnerDatabase::readCard(const QString &sql, const QVariantList &values) const
{
    QSqlQuery *q = run(sql, values);
    std::optional<ReviewCard> card;
    if (q && q->next())
        card = cardFrom(*q);
    if (q)
        q->finish();
    return card;
}

std::optional<ReviewCard> LearnerDatabase::card(qint64 id) const
{
    return readCard(QStringLiteral("SELECT %1 FROM cards WHERE id = ?").arg(kCardColumns), {id});
}

std::optional<ReviewCard> LearnerDatabase::cardOf(const QString &word) const
{
    return readCard(QStringLiteral("SELECT %1 FROM cards WHERE word = ?").arg(kCardColumns), {word.trimmed()});
}

int LearnerDatabase::cardCount() const { return int(number(QStringLiteral("SELECT COUNT(*) FROM cards"))); }

// -- the queue ----------------------------------------------------------------------

std::optional<ReviewCard> LearnerDatabase::earliest(std::initializer_list<CardState> states, qint64 until) const
{
    // One index range per state.
    static const QString sql = QStringLiteral("SELECT %1 FROM cards WHERE suspended = 0 AND state = ? AND due <= ?"
                                              " ORDER BY due, id LIMIT 1")
                                   .arg(kCardColumns);
    std::optional<ReviewCard> best;
    for (const CardState state : states) {
        auto found = readCard(sql, {int(state), until});
        if (found && (!best || found->memory.due < best->memory.due))
            best = std::move(found);
    }
    return best;
}

std::optional<ReviewCard> LearnerDatabase::nextCard(qint64 now, qint64 dayStart, qint64 learnAheadMs) const
{
    if (!m_open)
        return std::nullopt;
    if (auto due = earliest({CardState::Learning, CardState::Relearning, CardState::Review}, now))
        return due;
    if (newLeftToday(dayStart) > 0) {
        if (auto fresh = readCard(
                QStringLiteral("SELECT %1 FROM cards WHERE suspended = 0 AND state = 0 ORDER BY due, id LIMIT 1")
                    .arg(kCardColumns)))
            return fresh;
    }
    return earliest({CardState::Learning, CardState::Relearning}, now + learnAheadMs);
}

int LearnerDatabase::newLeftToday(qint64 dayStart) const
{
    if (!m_open)
        return 0;
    const qint64 introduced = number(
        QStringLiteral("SELECT COUNT(*) FROM review_log WHERE reviewed_at >= ? AND state_before = 0"), {dayStart});
    return int(qMax<qint64>(0, newPerDay() - introduced));
}

int LearnerDatabase::dueCount(qint64 now, qint64 dayStart) const
{
    if (!m_open)
        return 0;
    qint64 due = 0;
    for (const CardState state : {CardState::Learning, CardState::Review, CardState::Relearning})
        due += number(QStringLiteral("SELECT COUNT(*) FROM cards WHERE suspended = 0 AND state = ? AND due <= ?"),
                      {int(state), now});
    const qint64 fresh = number(QStringLiteral("SELECT COUNT(*) FROM cards WHERE suspended = 0 AND state = 0"));
    return int(due + qMin<qint64>(fresh, newLeftToday(dayStart)));
}

std::optional<qint64> LearnerDatabase::nextDueAfter(qint64 now) const
{
    std::optional<qint64> next;
    for (const CardState state : {CardState::Learning, CardState::Review, CardState::Relearning}) {
        QSqlQuery *q = run(QStringLiteral("SELECT MIN(due) FROM cards WHERE suspended = 0 AND state = ? AND due > ?"),
                           {int(state), now});
        if (q && q->next() && !q->value(0).isNull()) {
            const qint64 due = q->value(0).toLongLong();
            next = next ? qMin(*next, due) : due;
        }
        if (q)
            q->finish();
    }
    return next;
}

// -- grading ------------------------------------------------------------------------

bool LearnerDatabase::writeMemory(qint64 id, const CardMemory &m)
{
    QSqlQuery *q = run(QStringLiteral("UPDATE cards SET state = ?, step = ?, due = ?, stability = ?, difficulty = ?,"
                                      " reps = ?, lapses = ?, last_review = ?, scheduled_days = ? WHERE id = ?"),
                       {int(m.state), m.step, m.due, m.stability, m.difficulty, m.reps, m.lapses, m.lastReview,
                        m.scheduledDays, id});
    return q && q->numRowsAffected() == 1;
}

std::optional<qint64> LearnerDatabase::recordReview(const ReviewCard &card, const ReviewOutcome &outcome, Grade grade,
                                                    qint64 now)
{
    if (!begin())
        return std::nullopt;
    QSqlQuery *row = nullptr;
    if (writeMemory(card.id, outcome.card))
        row = run(QStringLiteral("INSERT INTO review_log (card_id, reviewed_at, grade, elapsed_days, scheduled_days,"
                                 " state_before, state_after) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {card.id, now, int(grade), outcome.elapsedDays, outcome.scheduledDays, int(card.memory.state),
                   int(outcome.card.state)});
    const qint64 logId = row ? row->lastInsertId().toLongLong() : 0;
    if (!commit(row != nullptr))
        return std::nullopt;
    return logId;
}

bool LearnerDatabase::undoReview(qint64 logId, const ReviewCard &before)
{
    if (!begin())
        return false;
    bool ok = writeMemory(before.id, before.memory);
    if (ok) {
        QSqlQuery *q = run(QStringLiteral("DELETE FROM review_log WHERE id = ? AND card_id = ?"), {logId, before.id});
        ok = q && q->numRowsAffected() == 1;
    }
    return commit(ok);
}

QList<ReviewLogRow> LearnerDatabase::logOf(qint64 cardId) const
{
    QList<ReviewLogRow> rows;
    QSqlQuery q(m_c->db);
    if (!m_open
        || !exec(q,
                 QStringLiteral("SELECT id, card_id, reviewed_at, grade, elapsed_days, scheduled_days, state_before,"
                                " state_after FROM review_log WHERE card_id = ? ORDER BY reviewed_at, id"),
                 {cardId}))
        return rows;
    while (q.next())
        rows << ReviewLogRow{q.value(0).toLongLong(),
                             q.value(1).toLongLong(),
                             q.value(2).toLongLong(),
                             Grade(qBound(1, q.value(3).toInt(), 4)),
                             q.value(4).toInt(),
                             q.value(5).toInt(),
                             CardState(qBound(0, q.value(6).toInt(), 3)),
                             CardState(qBound(0, q.value(7).toInt(), 3))};
    return rows;
}

int LearnerDatabase::logCount() const { return int(number(QStringLiteral("SELECT COUNT(*) FROM review_log"))); }

// -- meanings -----------------------------------------------------------------------

std::optional<QByteArray> LearnerDatabase::cachedMeanings(const QString &word) const
{
    QSqlQuery q(m_c->db);
    if (!m_open || !exec(q, QStringLiteral("SELECT meanings FROM meanings WHERE word = ?"), {word.trimmed()})
        || !q.next())
        return std::nullopt;
    return q.value(0).toString().toUtf8();
}

void LearnerDatabase::cacheMeanings(const QString &word, const QByteArray &json, qint64 now)
{
    QSqlQuery q(m_c->db);
    if (m_open)
        exec(q, QStringLiteral("INSERT OR REPLACE INTO meanings (word, meanings, fetched_at) VALUES (?, ?, ?)"),
             {word.trimmed(), QString::fromUtf8(json), now});
}

// -- settings -----------------------------------------------------------------------

int LearnerDatabase::newPerDay() const
{
    QSqlQuery *q = run(QStringLiteral("SELECT value FROM settings WHERE key = ?"), {kNewPerDayKey});
    int value = defaultNewPerDay;
    if (q && q->next()) {
        bool number = false;
        const int stored = q->value(0).toString().toInt(&number);
        if (number && stored >= 0 && stored <= maxNewPerDay)
            value = stored;
    }
    if (q)
        q->finish();
    return value;
}

void LearnerDatabase::setNewPerDay(int count)
{
    QSqlQuery q(m_c->db);
    if (m_open)
        exec(q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
             {kNewPerDayKey, QString::number(qBound(0, count, maxNewPerDay))});
}

// -- statistics ---------------------------------------------------------------------

QList<int> LearnerDatabase::dayCounts(const QString &sql, const QVariantList &values, int days) const
{
    QList<int> counts(qMax(0, days), 0);
    QSqlQuery q(m_c->db);
    if (!m_open || !exec(q, sql, values))
        return counts;
    while (q.next()) {
        const int day = q.value(0).toInt();
        if (day >= 0 && day < counts.size())
            counts[day] = q.value(1).toInt();
    }
    return counts;
}

QList<int> LearnerDatabase::reviewsPerDay(qint64 firstDayStart, int days) const
{
    return dayCounts(QStringLiteral("SELECT (reviewed_at - ?) / ?, COUNT(*) FROM review_log"
                                    " WHERE reviewed_at >= ? AND reviewed_at < ? GROUP BY 1"),
                     {firstDayStart, kDayMs, firstDayStart, firstDayStart + days * kDayMs}, days);
}

LearnerDatabase::Retention LearnerDatabase::matureRetention(qint64 since) const
{
    Retention retention;
    QSqlQuery q(m_c->db);
    // A card's interval at a review is the one its previous grade scheduled.
    if (m_open
        && exec(q,
                QStringLiteral("SELECT COUNT(*), COALESCE(SUM(l.grade <> 1), 0) FROM review_log l"
                               " WHERE l.reviewed_at >= ? AND l.state_before = 2 AND"
                               " (SELECT p.scheduled_days FROM review_log p WHERE p.card_id = l.card_id"
                               "  AND p.reviewed_at < l.reviewed_at ORDER BY p.reviewed_at DESC LIMIT 1) >= 21"),
                {since})
        && q.next()) {
        retention.total = q.value(0).toInt();
        retention.passed = q.value(1).toInt();
    }
    return retention;
}

QList<int> LearnerDatabase::dueForecast(qint64 todayStart, int days) const
{
    return dayCounts(QStringLiteral("SELECT CASE WHEN due < ? THEN 0 ELSE (due - ?) / ? END, COUNT(*) FROM cards"
                                    " WHERE suspended = 0 AND state <> 0 AND due < ? GROUP BY 1"),
                     {todayStart, todayStart, kDayMs, todayStart + days * kDayMs}, days);
}

} // namespace quintavel::core::review
