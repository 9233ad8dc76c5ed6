// Cards: carding words, following the saved words, reading cards, and the queue of what
// to review next.
#include "core/review/LearnerDatabase.h"

#include "core/review/LearnerDatabaseSql.h"

#include <QSet>
#include <QVariant>

namespace quintavel::core::review {

namespace {

const QString kCardColumns = QStringLiteral(
    "id, word, source, suspended, added_at, state, step, due, stability, difficulty, reps, lapses, last_review,"
    " scheduled_days");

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

QString wordKey(const QString &word) { return word.trimmed().toLower(); }

} // namespace

using learner_sql::exec;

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

bool LearnerDatabase::writeMemory(qint64 id, const CardMemory &m)
{
    QSqlQuery *q = run(QStringLiteral("UPDATE cards SET state = ?, step = ?, due = ?, stability = ?, difficulty = ?,"
                                      " reps = ?, lapses = ?, last_review = ?, scheduled_days = ? WHERE id = ?"),
                       {int(m.state), m.step, m.due, m.stability, m.difficulty, m.reps, m.lapses, m.lastReview,
                        m.scheduledDays, id});
    return q && q->numRowsAffected() == 1;
}

} // namespace quintavel::core::review
