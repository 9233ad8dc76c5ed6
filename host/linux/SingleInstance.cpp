#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace quintavel::host {

namespace {

const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";

} // namespace

QString SingleInstance::defaultDataFolder()
{
    // Where the app keeps the learners' review files (LearnerDatabase::folder()).
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quintavel");
}

namespace {

// The user's runtime folder (XDG_RUNTIME_DIR, the user's own); without one, the temporary
// folder, where the name carries the user's id.
QString socketFor(const QString &dataFolder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray key =
        QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime)
        .filePath(QStringLiteral("quintavel-%1-%2.socket").arg(::getuid()).arg(QString::fromLatin1(key)));
}

// The lock sits beside what it guards; the folder is made if this is the first start.
QString lockFileIn(const QString &dataFolder)
{
    QDir().mkpath(dataFolder);
    return QDir(dataFolder).filePath(QStringLiteral("quintavel.lock"));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_socket(socketFor(dataFolder)),
      m_lock(lockFileIn(dataFolder))
{
    // A lock left by a program that died is taken over (its process is gone); a live
    // one's lock never goes stale by age.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_lock.tryLock(0)) {
            // A socket file left by a program that was killed would stop listen().
            QLocalServer::removeServer(m_socket);
            m_server.listen(m_socket);
            return Role::first;
        }
        QLocalSocket first;
        first.connectToServer(m_socket);
        if (first.waitForConnected(500)) {
            first.write(kRaise);
            first.flush();
            // The answer says the first has seen the request before this one exits.
            while (first.bytesAvailable() < kRaised.size() && first.waitForReadyRead(1000)) {
            }
            if (first.readAll().startsWith(kRaised))
                return Role::second;
        }
        if (waited.elapsed() >= waitMs)
            return Role::unreachable;
        // The first program may be starting: its lock is taken before it listens.
        QThread::msleep(100);
    }
}

void SingleInstance::answer()
{
    while (QLocalSocket *later = m_server.nextPendingConnection()) {
        connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
        connect(later, &QLocalSocket::readyRead, this, [this, later] {
            if (!later->readAll().startsWith(kRaise))
                return;
            later->write(kRaised);
            later->flush();
            emit raiseRequested();
        });
    }
}

} // namespace quintavel::host
