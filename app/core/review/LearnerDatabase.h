#pragma once

// One learner's review data on this computer: their cards, the log of every grade, the
// meanings of the words already seen (so a card reviews without a network) and their
// review settings. A SQLite file per learner in the app's data folder, in write-ahead-log
// mode; each change is one transaction, so a program killed at any moment leaves it
// before or after the change, never between.
//
// The file carries its layout version; an older layout is migrated in place when it is
// opened, in one transaction: a migration that fails leaves the file as it was. A file of
// a newer layout is left untouched for the program that wrote it. Only a file that is
// not a database, or whose pages do not hold together, is kept aside (as
// <file>.damaged, or .damaged-2 and on: an earlier copy is never replaced) and the
// learner starts afresh; setAside() then says so. Any other failure to open (a lock, a
// full disk, a folder that cannot be written) leaves the file where it is.
//
// Opening reads only what it needs, so a large file opens at once; the whole-file check
// (checkIntegrity) runs on a thread of its own, with a connection of its own.

#include "core/review/ReviewCard.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace quintavel::core::review {

class LearnerDatabase {
public:
    // The layout version this program writes: the number of steps in
    // LearnerDatabaseLayout.cpp.
    static const int schemaVersion;
    static constexpr int defaultNewPerDay = 20;
    static constexpr int maxNewPerDay = 999;

    explicit LearnerDatabase(QString path);
    ~LearnerDatabase();
    LearnerDatabase(const LearnerDatabase &) = delete;
    LearnerDatabase &operator=(const LearnerDatabase &) = delete;

    enum class Status {
        open,
        newerLayout,     // written by a newer program: left as it is
        migrationFailed, // rolled back: the file is as it was
        unavailable,     // cannot be opened now (a lock, the disk, the folder)
        damaged,         // while opening only: the file is then kept aside
    };
    Status status() const { return m_status; }
    bool isOpen() const { return m_status == Status::open; }
    bool setAside() const { return m_setAside; }
    const QString &path() const { return m_path; }
    // The open connection, for a store that keeps its own tables in this file (the
    // outbox, core/outbox/OutboxStore).
    QSqlDatabase connection() const;

    // Where learners' files live (tests point it at a temporary folder), and the file of
    // one learner there.
    static QString folder();
    static void setFolder(const QString &folder);
    static QString fileFor(const QString &userId);

    // The whole-file check, on any thread: its own connection reads every page.
    enum class Integrity { sound, damaged, unknown };
    static Integrity checkIntegrity(const QString &path);
    // After checkIntegrity found the file damaged: it is closed, kept aside and a fresh
    // file opened in its place. True when the fresh file is open.
    bool replaceDamaged();

    // -- cards --------------------------------------------------------------------
    // Cards for the words not yet carded (compared without case); a suspended card of
    // one of the words comes back. Returns how many cards were made.
    // None when the database refused (nothing was added).
    std::optional<int> addWords(const QStringList &words, CardSource source, qint64 now);
    struct SyncResult {
        int added = 0;
        int suspended = 0;
        int revived = 0;
    };
    // Follows the learner's saved words: each gets a card, and a saved-word card whose
    // word is no longer saved is suspended (its history stays). One transaction.
    SyncResult syncSavedWords(const QStringList &saved, qint64 now);
    std::optional<ReviewCard> card(qint64 id) const;
    std::optional<ReviewCard> cardOf(const QString &word) const;
    int cardCount() const;

    // -- the queue ----------------------------------------------------------------
    // The card to show at `now`: the earliest due of those learnt (a day's card due any
    // time `today`, a step due by now), else a new card while today's new cards are not
    // used up, else a step due within `learnAheadMs`, so a short step comes back within
    // the session.
    std::optional<ReviewCard> nextCard(qint64 now, ReviewDay today, qint64 learnAheadMs) const;
    // Cards to review today: those due before the day ends and the new cards left today.
    int dueCount(ReviewDay today) const;
    // Today's new cards not yet shown, no more than the new cards there are.
    int newLeftToday(qint64 dayStart) const;
    // When the next learnt card comes after `now`: a step at its due time, a day's card
    // at the start of its day. None when no card is learnt.
    std::optional<qint64> nextDueAfter(qint64 now, ReviewDay today) const;

    // -- grading ------------------------------------------------------------------
    // A card is written only over what was read: `stale` when another window or program
    // changed it since (its reps or last review differ), and then nothing is stored.
    enum class Write { stored, stale, failed };
    struct Recorded {
        Write result = Write::failed;
        qint64 logId = 0;
    };
    // Stores the card after a grade and its log row in one transaction.
    Recorded recordReview(const ReviewCard &card, const ReviewOutcome &outcome, Grade grade, qint64 now);
    // Puts the card back as it was before the grade and removes the grade's log row, in
    // one transaction, while the card is as the grade left it (`after`).
    Write undoReview(qint64 logId, const ReviewCard &before, const CardMemory &after);
    QList<ReviewLogRow> logOf(qint64 cardId) const;
    int logCount() const;

    // -- meanings kept for offline review -------------------------------------------
    std::optional<QByteArray> cachedMeanings(const QString &word) const;
    void cacheMeanings(const QString &word, const QByteArray &json, qint64 now);

    // -- settings -----------------------------------------------------------------
    int newPerDay() const;
    void setNewPerDay(int count);

    // -- statistics ---------------------------------------------------------------
    // Reviews on each of `days` days from the one starting at `firstDayStart` (a local
    // midnight).
    QList<int> reviewsPerDay(qint64 firstDayStart, int days) const;
    struct Retention {
        int passed = 0;
        int total = 0;
    };
    // Reviews since `since` of cards whose interval was 21 days or more, and how many of
    // them were not graded Again.
    Retention matureRetention(qint64 since) const;
    // Learnt cards falling due on each of `days` local days from today (overdue cards
    // count today).
    QList<int> dueForecast(qint64 todayStart, int days) const;

private:
    Status openFile();
    // Brings an older layout up to date in one immediate transaction, the version read
    // inside it, so two programs opening a new file at once do not both migrate it.
    Status migrate();
    Status failed(const QSqlError &error);
    static bool isDamage(const QSqlError &error);
    Status keepAsideAndStartAfresh();
    void close();
    // A kept prepared statement run with `values`; null (one log line) when it failed.
    QSqlQuery *run(const QString &sql, const QVariantList &values = {}) const;
    qint64 number(const QString &sql, const QVariantList &values = {}) const;
    std::optional<ReviewCard> readCard(const QString &sql, const QVariantList &values = {}) const;
    // Cards of `state` due before `before`.
    struct Due {
        CardState state;
        qint64 before;
    };
    std::optional<ReviewCard> earliest(std::initializer_list<Due> dues) const;
    Write writeMemory(qint64 id, const CardMemory &was, const CardMemory &memory);
    // Within a transaction: a card for each word not carded yet (counted in `counts`);
    // a suspended card of one comes back, now of `source`. Each word's key goes to
    // `keys`. False when the database refused.
    bool cardWords(const QStringList &words, CardSource source, qint64 now, SyncResult &counts, QSet<QString> &keys);
    // Counts by day number (the first column) into `days` slots; other days are dropped.
    QList<int> dayCounts(const QString &sql, const QVariantList &values, int days) const;
    bool begin();
    // Ends the transaction: committed when `ok`, else rolled back. True when committed.
    bool commit(bool ok);

    // The SQL connection and its kept statements (LearnerDatabaseSql.h): QtSql stays
    // out of this header, so the rest of the app builds without it.
    struct Connection;

    QString m_path;
    std::unique_ptr<Connection> m_c;
    Status m_status = Status::unavailable;
    bool m_setAside = false;
};

} // namespace quintavel::core::review
