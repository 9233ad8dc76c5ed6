// The learner's review settings, one key and value each.
#include "core/review/LearnerDatabase.h"

#include "core/review/LearnerDatabaseSql.h"

#include <QVariant>

namespace quintavel::core::review {

namespace {

const QString kNewPerDayKey = QStringLiteral("newPerDay");

} // namespace

using learner_sql::exec;

// Falls back to the default unless the stored text is a whole number from 0 to maxNewPerDay; "-5"
// gives the default and is not clamped to 0.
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
    // The statement outlives this call, so its open result is released here.
    if (q)
        q->finish();
    return value;
}

// Clamped before storing: -3 is kept as "0".
void LearnerDatabase::setNewPerDay(int count)
{
    QSqlQuery q(m_c->db);
    if (isOpen())
        exec(q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
             {kNewPerDayKey, QString::number(qBound(0, count, maxNewPerDay))});
}

} // namespace quintavel::core::review
