// Meanings of the words already seen, kept so a card reviews without a network.
#include "core/review/LearnerDatabase.h"

#include "core/review/LearnerDatabaseSql.h"

#include <QVariant>

namespace quintavel::core::review {

using learner_sql::exec;

// The word is trimmed here and in cacheMeanings(), so both use the same key. No row, a closed
// database and a failed query all give nullopt.
std::optional<QByteArray> LearnerDatabase::cachedMeanings(const QString &word) const
{
    QSqlQuery q(m_c->db);
    if (!isOpen() || !exec(q, QStringLiteral("SELECT meanings FROM meanings WHERE word = ?"), {word.trimmed()})
        || !q.next())
        return std::nullopt;
    return q.value(0).toString().toUtf8();
}

// A newer answer replaces the word's row together with its fetch time. Failure is not reported to
// the caller.
void LearnerDatabase::cacheMeanings(const QString &word, const QByteArray &json, qint64 now)
{
    QSqlQuery q(m_c->db);
    if (isOpen())
        exec(q, QStringLiteral("INSERT OR REPLACE INTO meanings (word, meanings, fetched_at) VALUES (?, ?, ?)"),
             {word.trimmed(), QString::fromUtf8(json), now});
}

} // namespace quintavel::core::review
