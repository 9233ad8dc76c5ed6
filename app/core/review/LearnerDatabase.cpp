// Opening the learner's file, keeping a damaged one aside, and the statement and
// transaction helpers the other LearnerDatabase*.cpp files share. The layout steps are in
// LearnerDatabaseLayout.cpp.
#include "core/review/LearnerDatabase.h"

#include "core/DebugLog.h"
#include "core/review/LearnerDatabaseSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <atomic>

namespace quintavel::core::review {

namespace {

QString g_folder;

} // namespace

namespace learner_sql {

void logError(const QString &what, const QSqlError &error)
{
    debugLog(QStringLiteral("Learner database: %1: %2").arg(what, error.text()));
}

bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values)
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

} // namespace learner_sql

using namespace learner_sql;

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

} // namespace quintavel::core::review
