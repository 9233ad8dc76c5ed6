#pragma once

// What the learner database's files share: the connection with its kept statements and
// the small SQL helpers. Only LearnerDatabase*.cpp include it, so QtSql stays out of the
// rest of the app.

#include "core/review/LearnerDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <unordered_map>

class QSqlError;

namespace quintavel::core::review {

struct LearnerDatabase::Connection {
    QString name;
    QSqlDatabase db;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements;
};

namespace learner_sql {

void logError(const QString &what, const QSqlError &error);
// A statement with its values bound in order; false (one log line) when it failed.
bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values = {});
qint64 scalar(const QSqlDatabase &db, const QString &sql);

} // namespace learner_sql

} // namespace quintavel::core::review
