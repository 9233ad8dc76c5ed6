// The review log: each grade with the card it changed, undo, and the statistics read
// from the log and the cards' due days.
#include "core/review/LearnerDatabase.h"

#include "core/review/LearnerDatabaseSql.h"

#include <QVariant>

namespace quintavel::core::review {

namespace {

// A 64-bit constant, so `days * kDayMs` below is computed in 64 bits and cannot overflow int.
constexpr qint64 kDayMs = FsrsScheduler::dayMs;

} // namespace

using learner_sql::exec;

// Stores the card's new memory and its log row in one transaction, so the log does not gain a
// grade whose effect on the card was lost. The memory the caller graded from goes to writeMemory()
// along with the new one.
LearnerDatabase::Recorded LearnerDatabase::recordReview(const ReviewCard &card, const ReviewOutcome &outcome,
                                                        Grade grade, qint64 now)
{
    if (!begin())
        return {};
    const Write written = writeMemory(card.id, card.memory, outcome.card);
    // Stays null unless the card write succeeded and the insert ran; commit() below is told to
    // keep the work only in that case.
    QSqlQuery *row = nullptr;
    if (written == Write::stored)
        row = run(QStringLiteral("INSERT INTO review_log (card_id, reviewed_at, grade, elapsed_days, scheduled_days,"
                                 " state_before, state_after) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {card.id, now, int(grade), outcome.elapsedDays, outcome.scheduledDays, int(card.memory.state),
                   int(outcome.card.state)});
    // Read before commit(), while the query still holds the insert's result.
    const qint64 logId = row ? row->lastInsertId().toLongLong() : 0;
    // A stale card is reported as such; a failed insert or commit becomes failed. Both carry log
    // id 0.
    if (!commit(row != nullptr))
        return {written == Write::stale ? Write::stale : Write::failed, 0};
    return {Write::stored, logId};
}

// The mirror of recordReview(): `after` is the memory the undone grade left, and `before.memory`
// is what goes back.
LearnerDatabase::Write LearnerDatabase::undoReview(qint64 logId, const ReviewCard &before, const CardMemory &after)
{
    if (!begin())
        return Write::failed;
    Write written = writeMemory(before.id, after, before.memory);
    if (written == Write::stored) {
        // Matching the card as well keeps a log id that belongs to another card from deleting that
        // card's row.
        QSqlQuery *q = run(QStringLiteral("DELETE FROM review_log WHERE id = ? AND card_id = ?"), {logId, before.id});
        // No row deleted means the grade is already gone from the log: the result is stale, and
        // the memory just written back is not committed.
        written = !q ? Write::failed : q->numRowsAffected() == 1 ? Write::stored : Write::stale;
    }
    // Relies on commit(false) returning false, so that the earlier stale or failed result comes
    // through; a refused commit of good work becomes failed.
    return commit(written == Write::stored) ? Write::stored : written == Write::stored ? Write::failed : written;
}

// Oldest first, with the id settling equal times. An empty list can mean no reviews, a closed
// database or a failed query.
QList<ReviewLogRow> LearnerDatabase::logOf(qint64 cardId) const
{
    QList<ReviewLogRow> rows;
    QSqlQuery q(m_c->db);
    if (!isOpen()
        || !exec(q,
                 QStringLiteral("SELECT id, card_id, reviewed_at, grade, elapsed_days, scheduled_days, state_before,"
                                " state_after FROM review_log WHERE card_id = ? ORDER BY reviewed_at, id"),
                 {cardId}))
        return rows;
    // Grades are clamped to 1..4 and states to 0..3 so each cast stays in range: a stored grade of
    // 7 reads as 4, a null as 1.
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

// -- statistics ---------------------------------------------------------------------

QList<int> LearnerDatabase::dayCounts(const QString &sql, const QVariantList &values, int days) const
{
    // Starts from zeros, so days without rows, a closed database and a failed query all read as 0;
    // a negative `days` gives an empty list.
    QList<int> counts(qMax(0, days), 0);
    QSqlQuery q(m_c->db);
    if (!isOpen() || !exec(q, sql, values))
        return counts;
    while (q.next()) {
        // Each row is a day index and its count; an index outside the list is dropped.
        const int day = q.value(0).toInt();
        if (day >= 0 && day < counts.size())
            counts[day] = q.value(1).toInt();
    }
    return counts;
}

// Integer division turns a time into a day index: a review one and a half days after firstDayStart
// falls in day 1. The lower bound matters, since division truncates towards zero and would put a
// review from half a day earlier in day 0.
QList<int> LearnerDatabase::reviewsPerDay(qint64 firstDayStart, int days) const
{
    return dayCounts(QStringLiteral("SELECT (reviewed_at - ?) / ?, COUNT(*) FROM review_log"
                                    " WHERE reviewed_at >= ? AND reviewed_at < ? GROUP BY 1"),
                     {firstDayStart, kDayMs, firstDayStart, firstDayStart + days * kDayMs}, days);
}

// Counts reviews of cards in state 2 whose previous grade scheduled at least 21 days; any grade
// but 1 passes, so grades 1, 3 and 4 give total 3, passed 2. The previous review may be older than
// `since`. A card's first review has none, so its comparison is null and it is left out. COALESCE
// covers SUM being null over no rows.
LearnerDatabase::Retention LearnerDatabase::matureRetention(qint64 since) const
{
    Retention retention;
    QSqlQuery q(m_c->db);
    // A card's interval at a review is the one its previous grade scheduled.
    if (isOpen()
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

// Overdue cards count as today's: one due three days ago goes to day 0, where plain division would
// give -3 and dayCounts() would drop it. Suspended cards and those in state 0 are left out, and
// the end of the last day is exclusive.
QList<int> LearnerDatabase::dueForecast(qint64 todayStart, int days) const
{
    return dayCounts(QStringLiteral("SELECT CASE WHEN due < ? THEN 0 ELSE (due - ?) / ? END, COUNT(*) FROM cards"
                                    " WHERE suspended = 0 AND state <> 0 AND due < ? GROUP BY 1"),
                     {todayStart, todayStart, kDayMs, todayStart + days * kDayMs}, days);
}

} // namespace quintavel::core::review
