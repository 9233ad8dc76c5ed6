/*
 * Keeps learners' sessions, attempts, favourites and saved words in SQLite and hands them back as
 * the JSON the app reads. open() must succeed first: it registers a Qt connection under
 * m_connection, which the other methods look up by name through prepare() before running the
 * statement through exec(). The JSON parts of an attempt are stored as text by dump() and restored
 * by parseStored() when recordFrom() builds a record. Both kinds of attempt draw on one timestamp
 * counter, while the seq columns decide the order of lists and groups. Once open, a failed
 * statement is logged and reaches the caller as an empty, false or zero result.
 */
#include "RecordStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <openssl/rand.h>

namespace quintavel::devserver {

namespace {

using json = RecordStore::json;

// createSession() stores this value and isLiveSession() searches by it, so both must hash in the
// same way. A change of algorithm would leave the stored sessions unfindable.
QByteArray tokenHash(const QString &token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Writes compact JSON on one line. The replace handler puts U+FFFD in place of invalid UTF-8,
// where the default handler would throw and abort the save.
QString dump(const json &value)
{
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Parses without exceptions. Text that is not valid JSON, an empty column included, comes back as
// null, so one damaged value does not stop the rest of a list from being read.
json parseStored(const QVariant &value)
{
    const QByteArray text = value.toString().toUtf8();
    json parsed = json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    return parsed.is_discarded() ? json() : parsed;
}

// One answer record in the form the app reads: timeUse, timestamp, lisofanswer, lisofscore.
json recordFrom(const QSqlQuery &query)
{
    // Columns are found by name, so a query that feeds this function must select stamp, answer,
    // score and time_use, in whatever order.
    json record = json::object();
    record["timeUse"] = parseStored(query.value(QStringLiteral("time_use")));
    // The stamp leaves as a JSON string, not a number: 1700000000000 becomes "1700000000000".
    record["timestamp"] = QString::number(query.value(QStringLiteral("stamp")).toLongLong()).toStdString();
    record["lisofanswer"] = parseStored(query.value(QStringLiteral("answer")));
    record["lisofscore"] = parseStored(query.value(QStringLiteral("score")));
    return record;
}

// Logs the failure here, so callers only have to choose their fallback value.
bool exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qWarning("devserver: database statement failed: %s", qPrintable(query.lastError().text()));
    return false;
}

// Values bind by position: the list must follow the order of the question marks, and a value used
// in both a subquery and the outer query must be listed twice. Nothing runs until the result is
// passed to exec().
QSqlQuery prepare(const QString &connection, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query;
}

} // namespace

// Qt keeps connections in a process-wide table, and adding one under a name in use replaces the
// earlier one. The random UUID keeps two stores in one process apart.
RecordStore::RecordStore() : m_connection(QStringLiteral("records-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

RecordStore::~RecordStore()
{
    // There is no connection to remove if open() was not called or gave up before registering one.
    if (QSqlDatabase::contains(m_connection)) {
        // The temporary handle dies at the end of this statement, which matters because Qt expects
        // no handle or query to be left on a connection when it is removed.
        QSqlDatabase::database(m_connection).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Creates whatever is absent and keeps what is there, so it serves a first start and later ones
// alike. On failure the reason is written through `error`, which must not be null.
bool RecordStore::open(const QString &dataDir, QString *error)
{
    if (!QDir().mkpath(dataDir)) {
        *error = QStringLiteral("cannot create the data directory %1").arg(dataDir);
        return false;
    }
    // Registration comes before the file is opened, so the destructor also cleans up after a
    // failed open.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("records.sqlite")));
    if (!db.open()) {
        *error = QStringLiteral("cannot open the database: %1").arg(db.lastError().text());
        return false;
    }
    // The CREATE statements leave existing tables and rows alone, so the list can run at each
    // start. For the same reason a column added to one of these texts does not reach a table that
    // already exists. AUTOINCREMENT stops SQLite from reusing the seq of a deleted row, which
    // keeps seq order equal to save order. The UNIQUE rules are what the ON CONFLICT DO NOTHING
    // inserts rely on to skip duplicates.
    const char *schema[] = {
        "PRAGMA journal_mode=WAL",
        "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, display_name TEXT)",
        "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS answers (seq INTEGER PRIMARY KEY AUTOINCREMENT, test_id TEXT NOT NULL, "
        "user_id TEXT NOT NULL, part TEXT NOT NULL, stamp INTEGER NOT NULL, answer TEXT NOT NULL, "
        "score TEXT NOT NULL, time_use TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS quiz_from_test (seq INTEGER PRIMARY KEY AUTOINCREMENT, test_id TEXT NOT NULL, "
        "user_id TEXT NOT NULL, quiz_title TEXT NOT NULL, stamp INTEGER NOT NULL, answer TEXT NOT NULL, "
        "score TEXT NOT NULL, time_use TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS favourites (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
        "part TEXT NOT NULL, test_id TEXT NOT NULL, question_title TEXT NOT NULL, display_title TEXT NOT NULL, "
        "UNIQUE (user_id, part, test_id, question_title))",
        "CREATE TABLE IF NOT EXISTS saved_words (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
        "word TEXT NOT NULL, display_name TEXT, picture TEXT, UNIQUE (user_id, word))",
    };
    QSqlQuery query(db);
    for (const char *statement : schema) {
        if (!query.exec(QString::fromLatin1(statement))) {
            *error = QStringLiteral("cannot prepare the database: %1").arg(query.lastError().text());
            return false;
        }
    }
    // Resumes from the highest stamp in both attempt tables, so new stamps stay above the stored
    // ones even if the clock was set back between runs. With no records MAX yields NULL, which
    // reads as 0.
    if (query.exec(QStringLiteral("SELECT MAX(stamp) FROM (SELECT stamp FROM answers UNION ALL SELECT stamp FROM quiz_from_test)"))
        && query.next())
        m_lastTimestamp = query.value(0).toLongLong();
    return true;
}

// Takes the clock, or one more than the last stamp when the clock has not passed it. After a stamp
// of 1000, a clock of 1005 gives 1005, while a clock of 1000, or one set back to 900, gives 1001.
// The stamp is used up even if the insert that follows fails.
qint64 RecordStore::nextTimestamp()
{
    // A record's timestamp is its identity for deletion, so two saves in the same
    // millisecond must still get different ones.
    m_lastTimestamp = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastTimestamp + 1);
    return m_lastTimestamp;
}

// Returns an empty string when random bytes or a statement fail. A generated token can be had only
// from this return value, since the table holds just its hash.
QString RecordStore::createSession(const QString &userId, const QString &displayName, qint64 lifetimeMs,
                                   const QString &fixedToken)
{
    // Filled only when no fixed token is given: the short circuit skips RAND_bytes otherwise, and
    // the buffer is then not read. The 32 bytes become a token of 64 hex digits.
    unsigned char bytes[32];
    if (fixedToken.isEmpty() && RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    const QString token = !fixedToken.isEmpty()
                              ? fixedToken
                              : QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex());
    const qint64 expires = QDateTime::currentMSecsSinceEpoch() + lifetimeMs;
    // A user who signs in again keeps the same row but takes the new display name.
    QSqlQuery user = prepare(m_connection,
                             QStringLiteral("INSERT INTO users (id, display_name) VALUES (?, ?) "
                                            "ON CONFLICT(id) DO UPDATE SET display_name = excluded.display_name"),
                             {userId, displayName});
    QSqlQuery session = prepare(m_connection, QStringLiteral("INSERT INTO sessions (token_hash, user_id, expires) VALUES (?, ?, ?)"),
                                {QString::fromLatin1(tokenHash(token)), userId, expires});
    // The user row goes first, and if it fails the || stops before a session is written.
    if (!exec(user) || !exec(session))
        return {};
    return token;
}

// Matches token and user together, so a token presented with another user's id finds no row. A
// failed query counts as not live.
bool RecordStore::isLiveSession(const QString &userId, const QString &token)
{
    QSqlQuery query = prepare(m_connection, QStringLiteral("SELECT expires FROM sessions WHERE token_hash = ? AND user_id = ?"),
                              {QString::fromLatin1(tokenHash(token)), userId});
    if (!exec(query) || !query.next())
        return false;
    // The comparison is strict: a session whose expiry equals the current millisecond is already
    // over.
    return query.value(0).toLongLong() > QDateTime::currentMSecsSinceEpoch();
}

// Adds a row for each call, so repeated attempts are all kept. The returned stamp is what
// deleteAnswer() needs to find this row again; nullopt means it was not stored.
std::optional<qint64> RecordStore::saveAnswer(const QString &testId, const QString &userId, const QString &part,
                                             const Attempt &attempt)
{
    const qint64 stamp = nextTimestamp();
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("INSERT INTO answers (test_id, user_id, part, stamp, answer, score, time_use) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              {testId, userId, part, stamp, dump(attempt.answer), dump(attempt.score), dump(attempt.timeUse)});
    if (!exec(query))
        return std::nullopt;
    return stamp;
}

// Records come in save order. A failed query gives the same empty array as a learner without
// attempts.
json RecordStore::answerRecords(const QString &testId, const QString &userId, const QString &part)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("SELECT stamp, answer, score, time_use FROM answers "
                                             "WHERE test_id = ? AND user_id = ? AND part = ? ORDER BY seq"),
                              {testId, userId, part});
    json records = json::array();
    if (exec(query)) {
        while (query.next())
            records.push_back(recordFrom(query));
    }
    return records;
}

// Stamps do not repeat, so at most one row goes. Zero stands for both no match and a failed
// statement.
int RecordStore::deleteAnswer(const QString &testId, const QString &userId, const QString &part, qint64 timestamp)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("DELETE FROM answers WHERE test_id = ? AND user_id = ? AND part = ? AND stamp = ?"),
                              {testId, userId, part, timestamp});
    return exec(query) ? query.numRowsAffected() : 0;
}

// Builds the groups in one pass, opening a new one when the id differs from the previous row's, so
// rows with the same id must be adjacent. Ids A, A, B give two groups, but A, B, A would give
// three, with A split.
json RecordStore::groupAttempts(QSqlQuery &query, int groupColumn)
{
    // Rows arrive ordered by their group's first save, then by save order.
    json groups = json::array();
    QString current;
    while (query.next()) {
        const QString id = query.value(groupColumn).toString();
        // The empty check matters when the first id is an empty string: it would equal the fresh
        // `current`, and no group would exist to append to.
        if (groups.empty() || id != current) {
            json group = json::object();
            group["id"] = id.toStdString();
            group["data"] = json{{"timestamp", json::array()}};
            groups.push_back(std::move(group));
            current = id;
        }
        groups.back()["data"]["timestamp"].push_back(recordFrom(query));
    }
    return groups;
}

json RecordStore::finishedQuizzes(const QString &userId, const QString &part)
{
    // The subquery finds each quiz's first seq, and sorting by it keeps a quiz's attempts
    // together. Saves of A (seq 1), B (2) and A (3) come out as 1, 3, 2, so A is listed first with
    // two attempts. User and part are filtered in both places because the join matches on test_id
    // alone and would otherwise let in other learners' rows.
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("SELECT a.test_id, a.stamp, a.answer, a.score, a.time_use FROM answers a "
                                             "JOIN (SELECT test_id, MIN(seq) AS first FROM answers WHERE user_id = ? AND part = ? "
                                             "GROUP BY test_id) g ON g.test_id = a.test_id "
                                             "WHERE a.user_id = ? AND a.part = ? ORDER BY g.first, a.seq"),
                              {userId, part, userId, part});
    return exec(query) ? groupAttempts(query, 0) : json::array();
}

// Removes each attempt at the quiz, whatever its stamp, and returns how many went.
int RecordStore::deleteQuizAnswers(const QString &testId, const QString &userId, const QString &part)
{
    QSqlQuery query = prepare(m_connection, QStringLiteral("DELETE FROM answers WHERE test_id = ? AND user_id = ? AND part = ?"),
                              {testId, userId, part});
    return exec(query) ? query.numRowsAffected() : 0;
}

// Uses the same counter as saveAnswer(), so a stamp is not repeated across the two tables.
std::optional<qint64> RecordStore::saveQuizFromTest(const QString &testId, const QString &userId, const QString &quizTitle,
                                                   const Attempt &attempt)
{
    const qint64 stamp = nextTimestamp();
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("INSERT INTO quiz_from_test (test_id, user_id, quiz_title, stamp, answer, score, time_use) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              {testId, userId, quizTitle, stamp, dump(attempt.answer), dump(attempt.score),
                               dump(attempt.timeUse)});
    if (!exec(query))
        return std::nullopt;
    return stamp;
}

// Sorts like finishedQuizzes() but groups by quiz_title within one test, so the "id" of a group
// here is the section's title and not a test id.
json RecordStore::quizFromTestRecords(const QString &testId, const QString &userId)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("SELECT q.quiz_title, q.stamp, q.answer, q.score, q.time_use FROM quiz_from_test q "
                                             "JOIN (SELECT quiz_title, MIN(seq) AS first FROM quiz_from_test "
                                             "WHERE test_id = ? AND user_id = ? GROUP BY quiz_title) g ON g.quiz_title = q.quiz_title "
                                             "WHERE q.test_id = ? AND q.user_id = ? ORDER BY g.first, q.seq"),
                              {testId, userId, testId, userId});
    return exec(query) ? groupAttempts(query, 0) : json::array();
}

int RecordStore::deleteQuizFromTest(const QString &testId, const QString &userId, const QString &quizTitle)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("DELETE FROM quiz_from_test WHERE test_id = ? AND user_id = ? AND quiz_title = ?"),
                              {testId, userId, quizTitle});
    return exec(query) ? query.numRowsAffected() : 0;
}

// Saving a question twice is no error: the second insert is skipped and the result is still true.
// The first display title stays, even if the second call brings another.
bool RecordStore::saveFavourite(const QString &userId, const QString &part, const QString &testId,
                                const QString &questionTitle, const QString &displayTitle)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("INSERT INTO favourites (user_id, part, test_id, question_title, display_title) "
                                             "VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                              {userId, part, testId, questionTitle, displayTitle});
    return exec(query);
}

// A failed query also reads as not a favourite.
bool RecordStore::isFavourite(const QString &userId, const QString &part, const QString &testId, const QString &questionTitle)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("SELECT 1 FROM favourites WHERE user_id = ? AND part = ? AND test_id = ? AND question_title = ?"),
                              {userId, part, testId, questionTitle});
    return exec(query) && query.next();
}

int RecordStore::deleteFavourite(const QString &userId, const QString &part, const QString &testId, const QString &questionTitle)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("DELETE FROM favourites WHERE user_id = ? AND part = ? AND test_id = ? AND question_title = ?"),
                              {userId, part, testId, questionTitle});
    return exec(query) ? query.numRowsAffected() : 0;
}

json RecordStore::favouriteGroups(const QString &userId, const QString &part)
{
    // Ordered by each test's first favourite, then by save order, because the loop below opens a
    // new group at each change of test_id.
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("SELECT f.test_id, f.question_title, f.display_title FROM favourites f "
                                             "JOIN (SELECT test_id, MIN(seq) AS first FROM favourites WHERE user_id = ? AND part = ? "
                                             "GROUP BY test_id) g ON g.test_id = f.test_id "
                                             "WHERE f.user_id = ? AND f.part = ? ORDER BY g.first, f.seq"),
                              {userId, part, userId, part});
    json groups = json::array();
    if (!exec(query))
        return groups;
    QString current;
    while (query.next()) {
        const QString docId = query.value(0).toString();
        if (groups.empty() || docId != current) {
            json group = json::object();
            group["docid"] = docId.toStdString();
            group["data"] = json{{"displayTitle", json::array()}, {"favAnswer", json::array()}};
            groups.push_back(std::move(group));
            current = docId;
        }
        // The two arrays grow in step: entry i of one and entry i of the other describe the same
        // question, so neither push may be skipped alone.
        json &data = groups.back()["data"];
        data["displayTitle"].push_back(json{{"displayTitle", query.value(2).toString().toStdString()}});
        data["favAnswer"].push_back(json{{"questionTitle", query.value(1).toString().toStdString()}});
    }
    return groups;
}

// A word already saved keeps its row, with its old display name and picture, and the call still
// returns true.
bool RecordStore::saveWord(const QString &userId, const QString &word, const QString &displayName, const QString &picture)
{
    QSqlQuery query = prepare(m_connection,
                              QStringLiteral("INSERT INTO saved_words (user_id, word, display_name, picture) VALUES (?, ?, ?, ?) "
                                             "ON CONFLICT DO NOTHING"),
                              {userId, word, displayName, picture});
    return exec(query);
}

int RecordStore::deleteWord(const QString &userId, const QString &word)
{
    QSqlQuery query = prepare(m_connection, QStringLiteral("DELETE FROM saved_words WHERE user_id = ? AND word = ?"), {userId, word});
    return exec(query) ? query.numRowsAffected() : 0;
}

// Oldest save first. A word deleted and saved again gets a higher seq and moves to the end.
QStringList RecordStore::savedWords(const QString &userId)
{
    QSqlQuery query = prepare(m_connection, QStringLiteral("SELECT word FROM saved_words WHERE user_id = ? ORDER BY seq"), {userId});
    QStringList words;
    if (exec(query)) {
        while (query.next())
            words << query.value(0).toString();
    }
    return words;
}

} // namespace quintavel::devserver
