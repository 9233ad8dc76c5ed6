// Cards: carding words, following the saved words, reading cards, and the queue of what
// to review next.
#include "core/review/LearnerDatabase.h"

#include "core/Clock.h"
#include "core/review/LearnerDatabaseSql.h"

#include <QSet>
#include <QVariant>

namespace quintavel::core::review {

namespace {

// cardFrom reads these by position, so a column added or moved here needs the same change there.
const QString kCardColumns = QStringLiteral(
    "id, word, source, suspended, added_at, state, step, due, stability, difficulty, reps, lapses, last_review,"
    " scheduled_days");

ReviewCard cardFrom(const QSqlQuery &q)
{
    ReviewCard card;
    card.id = q.value(0).toLongLong();
    card.word = q.value(1).toString();
    // A stored number outside the enum is pulled to the nearest end before the cast, so 7 becomes
    // 2; state below is held to 0 to 3 in the same way.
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
    card.memory = FsrsScheduler::withinBounds(card.memory);
    return card;
}

// Folds case and outer spaces for comparisons in memory: " Apple " and "apple" share one key. The
// table itself keeps the word trimmed but in the case it came in.
QString wordKey(const QString &word) { return word.trimmed().toLower(); }

} // namespace

using learner_sql::exec;

// Runs inside the caller's transaction and stops at the first refused statement, with earlier
// words already written and counted. The caller must then roll back and drop the counts.
bool LearnerDatabase::cardWords(const QStringList &words, CardSource source, qint64 now, SyncResult &counts,
                                QSet<QString> &keys)
{
    QSqlQuery q(m_c->db);
    for (const QString &raw : words) {
        const QString word = raw.trimmed();
        // Blank words and repeats within the list are skipped, so a word listed twice is counted
        // once.
        if (word.isEmpty() || keys.contains(wordKey(word)))
            continue;
        // Recorded even when the word already has a card, because syncSavedWords takes any word
        // missing from the keys as no longer saved.
        keys.insert(wordKey(word));
        // The column is declared NOCASE, so "Apple" finds a card stored as "apple" and the UNIQUE
        // constraint is not hit by the insert below.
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
            // The state is left at its default 0, which is what the queue takes as new. With due
            // set to now, new cards queue by the time they were added, and those of one batch by
            // id.
            if (!exec(q, QStringLiteral("INSERT INTO cards (word, source, added_at, due) VALUES (?, ?, ?, ?)"),
                      {word, int(source), now, now}))
                return false;
            ++counts.added;
        }
    }
    return true;
}

// Cards that were only brought back are not in the result, so 0 can still mean that something was
// stored.
std::optional<int> LearnerDatabase::addWords(const QStringList &words, CardSource source, qint64 now)
{
    if (!begin())
        return std::nullopt;
    SyncResult counts;
    QSet<QString> keys;
    // commit is called even after a failure: given false it rolls back, which also removes the
    // words inserted before the refusal.
    if (!commit(cardWords(words, source, now, counts, keys)))
        return std::nullopt;
    return counts.added;
}

// Cards the saved words first, then suspends active saved-word cards whose key was not collected.
// Cards of another source are never suspended here, and an empty list suspends every active
// saved-word card.
LearnerDatabase::SyncResult LearnerDatabase::syncSavedWords(const QStringList &saved, qint64 now)
{
    SyncResult result;
    if (!begin())
        return result;
    QSet<QString> keep;
    bool ok = cardWords(saved, CardSource::savedWord, now, result, keep);
    QSqlQuery q(m_c->db);
    // The ids are gathered before any update because the same query object runs both statements,
    // and preparing the update would end the select.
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
    // After a rollback the counts describe changes that no longer exist, so zeros are returned
    // instead.
    return commit(ok) ? result : SyncResult{};
}

std::optional<ReviewCard> LearnerDatabase::readCard(const QString &sql, const QVariantList &values) const
{
    QSqlQuery *q = run(sql, values);
    std::optional<ReviewCard> card;
    if (q && q->next())
        card = cardFrom(*q);
    // The statement is kept and reused by run, so it is reset once the card has been copied out;
    // otherwise it would stay open as a reader.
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

std::optional<ReviewCard> LearnerDatabase::earliest(std::initializer_list<Due> dues) const
{
    // One index range per state.
    static const QString sql = QStringLiteral("SELECT %1 FROM cards WHERE suspended = 0 AND state = ? AND due < ?"
                                              " ORDER BY due, id LIMIT 1")
                                   .arg(kCardColumns);
    // Each state gives its own earliest card and the smallest due time wins. On a tie the state
    // listed first keeps its place, since the comparison is strict.
    std::optional<ReviewCard> best;
    for (const Due &due : dues) {
        auto found = readCard(sql, {int(due.state), due.before});
        if (found && (!best || found->memory.due < best->memory.due))
            best = std::move(found);
    }
    return best;
}

std::optional<ReviewCard> LearnerDatabase::nextCard(qint64 now, ReviewDay today, qint64 learnAheadMs) const
{
    if (!isOpen())
        return std::nullopt;
    // Days are whole: a card due any time today is today's. Short steps keep their minute.
    if (auto due = earliest({{CardState::Learning, now + 1}, {CardState::Relearning, now + 1},
                             {CardState::Review, today.end}}))
        return due;
    // Reached only when no learnt card is due, so new cards wait behind reviews.
    if (newLeftToday(today.start) > 0) {
        if (auto fresh = readCard(
                QStringLiteral("SELECT %1 FROM cards WHERE suspended = 0 AND state = 0 ORDER BY due, id LIMIT 1")
                    .arg(kCardColumns)))
            return fresh;
    }
    // earliest tests due < before, so the + 1 lets in a step due exactly at the limit: with 600000
    // ms ahead, one due in exactly ten minutes is still shown.
    return earliest({{CardState::Learning, now + learnAheadMs + 1}, {CardState::Relearning, now + learnAheadMs + 1}});
}

int LearnerDatabase::newLeftToday(qint64 dayStart) const
{
    if (!isOpen())
        return 0;
    // A new card uses up its place when its first grade is logged, not when it is shown; later
    // grades have another state_before.
    const qint64 introduced = number(
        QStringLiteral("SELECT COUNT(*) FROM review_log WHERE reviewed_at >= ? AND state_before = 0"), {dayStart});
    const qint64 fresh = number(QStringLiteral("SELECT COUNT(*) FROM cards WHERE suspended = 0 AND state = 0"));
    // With 20 a day, 5 introduced and 8 new cards left, 15 is cut to 8. If the limit was lowered
    // to 3 after those 5, the -2 becomes 0.
    return int(qBound<qint64>(0, newPerDay() - introduced, fresh));
}

int LearnerDatabase::dueCount(ReviewDay today) const
{
    if (!isOpen())
        return 0;
    qint64 due = 0;
    // New cards are left out of this loop because the daily limit applies to them; newLeftToday
    // adds them below. Steps due later today count too, even if nextCard would not show them yet.
    for (const CardState state : {CardState::Learning, CardState::Review, CardState::Relearning})
        due += number(QStringLiteral("SELECT COUNT(*) FROM cards WHERE suspended = 0 AND state = ? AND due < ?"),
                      {int(state), today.end});
    return int(due + newLeftToday(today.start));
}

std::optional<qint64> LearnerDatabase::nextDueAfter(qint64 now, ReviewDay today) const
{
    // The query asks for due > before, so today.end - 1 admits day cards from today.end on, while
    // steps need only be later than now.
    std::optional<qint64> next;
    // A step comes at its minute; a day's card with the day that holds its due time.
    for (const Due &after : {Due{CardState::Learning, now}, Due{CardState::Relearning, now},
                             Due{CardState::Review, today.end - 1}}) {
        QSqlQuery *q = run(QStringLiteral("SELECT MIN(due) FROM cards WHERE suspended = 0 AND state = ? AND due > ?"),
                           {int(after.state), after.before});
        // MIN over no rows still returns one row, holding NULL; without this test it would read as
        // a due time of 0.
        if (q && q->next() && !q->value(0).isNull()) {
            qint64 due = q->value(0).toLongLong();
            // A card due at 15:00 in three days becomes available when that day starts. The lower
            // bound keeps the answer from falling before today ends.
            if (after.state == CardState::Review)
                due = qMax(today.end, Clock::dayStart(due));
            next = next ? qMin(*next, due) : due;
        }
        if (q)
            q->finish();
    }
    return next;
}

// -- writes -------------------------------------------------------------------------

LearnerDatabase::Write LearnerDatabase::writeMemory(qint64 id, const CardMemory &was, const CardMemory &m)
{
    // Written only over the card as it was read: another window of the program, or
    // another program, may have graded it since.
    QSqlQuery *q = run(QStringLiteral("UPDATE cards SET state = ?, step = ?, due = ?, stability = ?, difficulty = ?,"
                                      " reps = ?, lapses = ?, last_review = ?, scheduled_days = ?"
                                      " WHERE id = ? AND reps = ? AND last_review = ?"),
                       {int(m.state), m.step, m.due, m.stability, m.difficulty, m.reps, m.lapses, m.lastReview,
                        m.scheduledDays, id, was.reps, was.lastReview});
    if (!q)
        return Write::failed;
    // The id matches at most one row, so zero rows means the guard failed: a card read at 4 reps
    // and since graded to 5 is left alone and reported stale.
    return q->numRowsAffected() == 1 ? Write::stored : Write::stale;
}

} // namespace quintavel::core::review
