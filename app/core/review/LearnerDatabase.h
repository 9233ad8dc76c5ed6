#pragma once

// One learner's review data on this computer: their cards, the log of every grade, the
// meanings of the words already seen (so a card reviews without a network) and their
// review settings. A SQLite file per learner in the app's data folder, in write-ahead-log
// mode; each change is one transaction, so a program killed at any moment leaves it
// before or after the change, never between.
//
// The file carries its layout version; an older layout is migrated in place when it is
// opened. A file that does not read as one of ours (damaged, or not a database) is kept
// aside as <file>.damaged and the learner starts afresh; setAside() then says so.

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

    bool isOpen() const { return m_open; }
    bool setAside() const { return m_setAside; }
    const QString &path() const { return m_path; }

    // Where learners' files live (tests point it at a temporary folder), and the file of
    // one learner there.
    static QString folder();
    static void setFolder(const QString &folder);
    static QString fileFor(const QString &userId);

    // -- cards --------------------------------------------------------------------
    // Cards for the words not yet carded (compared without case); a suspended card of
    // one of the words comes back. Returns how many cards were made.
    int addWords(const QStringList &words, CardSource source, qint64 now);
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
    // The card to show at `now`: the earliest due of those learnt, else a new card while
    // today's new cards (from `dayStart`) are not used up, else a card in learning due
    // within `learnAheadMs`, so a short step comes back within the session.
    std::optional<ReviewCard> nextCard(qint64 now, qint64 dayStart, qint64 learnAheadMs) const;
    // Cards to review today: those due at `now` and the new cards left today.
    int dueCount(qint64 now, qint64 dayStart) const;
    int newLeftToday(qint64 dayStart) const;
    // When the next learnt card falls due after `now`; none when no card is learnt.
    std::optional<qint64> nextDueAfter(qint64 now) const;

    // -- grading ------------------------------------------------------------------
    // Stores the card after a grade and its log row in one transaction; the row's id, or
    // none (nothing stored) when the database refused.
    std::optional<qint64> recordReview(const ReviewCard &card, const ReviewOutcome &outcome, Grade grade, qint64 now);
    // Puts the card back as it was before the grade and removes the grade's log row, in
    // one transaction.
    bool undoReview(qint64 logId, const ReviewCard &before);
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
    bool openFile();
    bool migrate();
    void keepAside();
    // A kept prepared statement run with `values`; null (one log line) when it failed.
    QSqlQuery *run(const QString &sql, const QVariantList &values = {}) const;
    qint64 number(const QString &sql, const QVariantList &values = {}) const;
    std::optional<ReviewCard> readCard(const QString &sql, const QVariantList &values = {}) const;
    std::optional<ReviewCard> earliest(std::initializer_list<CardState> states, qint64 until) const;
    bool writeMemory(qint64 id, const CardMemory &memory);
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
    bool m_open = false;
    bool m_setAside = false;
};

} // namespace quintavel::core::review
