#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace quintavel::host {

// One program per learner's data: the first start holds a lock file in the data folder
// (where the learners' review files are) and listens on a local socket in the user's
// runtime folder, named for that data folder; a later start finds the lock held, asks the
// first over the socket to come to the front, and exits. Two windows on one learner's
// files would each migrate, grade and undo over the other's cards. Programs started with
// another data folder (XDG_DATA_HOME, as the journeys do) do not meet.
//
// The Windows host does the same with its own means: a named mutex in the session's
// namespace ("Local\\Quintavel-<user SID>") in place of the lock file, held for the
// life of the process and released by the system if it dies; a second start that finds
// the mutex existing finds the first's window by its class name, calls
// AllowSetForegroundWindow for it and sends it a registered message, on which the first
// restores and calls SetForegroundWindow; the second then exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `dataFolder` is the one the program keeps the learners' files in.
    explicit SingleInstance(const QString &dataFolder = defaultDataFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        first,       // this program holds the lock; raiseRequested() comes from later starts
        second,      // another program holds it and was asked to come to the front
        unreachable, // another holds it but did not answer
    };
    // Takes the lock, or asks the program holding it to come to the front, trying for up
    // to `waitMs` while that one is still starting.
    Role claim(int waitMs = 5000);

    static QString defaultDataFolder();

signals:
    // A later start asked for this program's window.
    void raiseRequested();

private:
    void answer();

    QString m_socket;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace quintavel::host
