// Opening the learner's file, the whole-file check, keeping a damaged file aside, and the
// statement and transaction helpers the other LearnerDatabase*.cpp files share. The
// layout steps are in LearnerDatabaseLayout.cpp.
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
#include <algorithm>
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
    if (!isOpen())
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

bool LearnerDatabase::begin() { return isOpen() && m_c->db.transaction(); }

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

QSqlDatabase LearnerDatabase::connection() const { return m_c->db; }

LearnerDatabase::LearnerDatabase(QString path) : m_path(std::move(path)), m_c(std::make_unique<Connection>())
{
    static std::atomic<int> connections{0};
    m_c->name = QStringLiteral("learner-%1").arg(++connections);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_status = openFile();
    if (m_status == Status::damaged)
        m_status = keepAsideAndStartAfresh();
    if (!isOpen())
        debugLog(QStringLiteral("Learner database: cannot open ") + QFileInfo(m_path).fileName());
}

LearnerDatabase::~LearnerDatabase() { close(); }

void LearnerDatabase::close()
{
    m_c->statements.clear();
    m_c->db.close();
    m_c->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_c->name);
}

LearnerDatabase::Status LearnerDatabase::openFile()
{
    m_c->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_c->name);
    m_c->db.setDatabaseName(m_path);
    if (!m_c->db.open()) {
        logError(QStringLiteral("open"), m_c->db.lastError());
        close();
        return Status::unavailable;
    }
    // Reads before any write: a file that is not a database fails here, and a newer
    // layout is seen before anything could change it.
    QSqlQuery q(m_c->db);
    if (!exec(q, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !q.next())
        return failed(q.lastError());
    q.finish();
    if (!exec(q, QStringLiteral("PRAGMA user_version")) || !q.next())
        return failed(q.lastError());
    const int version = q.value(0).toInt();
    q.finish();
    if (version > schemaVersion) {
        debugLog(QStringLiteral("Learner database: layout %1 is newer than this program's").arg(version));
        close();
        return Status::newerLayout;
    }
    // In the write-ahead log a commit is on disk for any later reader once it returns,
    // whatever happens to the program; NORMAL skips only the flush that guards a power
    // cut. Where the log cannot be kept (no shared memory), the rollback journal keeps
    // each change whole as well.
    if (!exec(q, QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next())
        return failed(q.lastError());
    if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        debugLog(QStringLiteral("Learner database: no write-ahead log here, journal ") + q.value(0).toString());
    q.finish();
    exec(q, QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(q, QStringLiteral("PRAGMA foreign_keys=ON"));
    const Status migrated = migrate();
    if (migrated != Status::open)
        close();
    return migrated;
}

LearnerDatabase::Status LearnerDatabase::failed(const QSqlError &error)
{
    logError(QStringLiteral("open"), error);
    close();
    return isDamage(error) ? Status::damaged : Status::unavailable;
}

bool LearnerDatabase::isDamage(const QSqlError &error)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB. Nothing else (a lock, a full disk, a missing
    // permission) says anything about the file's content. SQLite's own codes, extended ones included (the low byte is the primary code).
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    return number && (code == 11 || code == 26);
}

LearnerDatabase::Status LearnerDatabase::keepAsideAndStartAfresh()
{
    close();
    const QStringList suffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    // The first name none of whose three files exists: an earlier copy stays as it is.
    QString aside = m_path + QStringLiteral(".damaged");
    for (int n = 2;; ++n) {
        if (std::none_of(suffixes.begin(), suffixes.end(),
                         [&](const QString &suffix) { return QFileInfo::exists(aside + suffix); }))
            break;
        aside = m_path + QStringLiteral(".damaged-%1").arg(n);
    }
    for (const QString &suffix : suffixes) {
        if (QFileInfo::exists(m_path + suffix) && !QFile::rename(m_path + suffix, aside + suffix)) {
            debugLog(QStringLiteral("Learner database: cannot keep the damaged file aside"));
            return Status::unavailable;
        }
    }
    debugLog(QStringLiteral("Learner database unreadable, kept aside as ") + QFileInfo(aside).fileName()
             + QStringLiteral("; starting afresh"));
    const Status fresh = openFile();
    m_setAside = fresh == Status::open;
    return fresh == Status::damaged ? Status::unavailable : fresh;
}

bool LearnerDatabase::replaceDamaged()
{
    m_status = keepAsideAndStartAfresh();
    return isOpen();
}

LearnerDatabase::Integrity LearnerDatabase::checkIntegrity(const QString &path)
{
    static std::atomic<int> checks{0};
    const QString name = QStringLiteral("learner-check-%1").arg(++checks);
    Integrity result = Integrity::unknown;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Only reads: an existing file is not changed, and no file is made.
        if (QFileInfo::exists(path) && db.open()) {
            // No log lines here: the log is the UI thread's.
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next())
                result = q.value(0).toString() == QLatin1String("ok") ? Integrity::sound : Integrity::damaged;
            else if (isDamage(q.lastError()))
                result = Integrity::damaged;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace quintavel::core::review
