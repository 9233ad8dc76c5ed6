/*
 * Runs a program, kills it after a random delay and returns its standard output from before and
 * after the kill.
 */
#include "KillAtRandom.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace quintavel::testing {

std::optional<QByteArray> killAtRandom(const QString &program, const QStringList &arguments, const QByteArray &ready,
                                       QRandomGenerator &random)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(60000)) {
        ADD_FAILURE() << "did not start";
        return std::nullopt;
    }
    QByteArray output;
    // bounded(10) gives 0 to 9, so about one run in ten skips the wait and may be killed during
    // startup.
    if (random.bounded(10) != 0) {
        // The trailing newline is required too, so that a ready line that has arrived only in part
        // doesn't end the wait.
        while (!output.contains(ready) || !output.endsWith('\n')) {
            if (!process.waitForReadyRead(60000)) {
                ADD_FAILURE() << "never said " << ready.toStdString() << ": " << process.readAllStandardError().toStdString();
                return std::nullopt;
            }
            output += process.readAllStandardOutput();
        }
    }
    // In microseconds: 1 ms to just under 120 ms.
    QThread::usleep(random.bounded(1000, 120000));
    process.kill(); // SIGKILL
    process.waitForFinished(60000);
    output += process.readAllStandardOutput();
    // Death by a signal counts as CrashExit; anything else means the program ended by itself
    // first.
    if (process.exitStatus() != QProcess::CrashExit) {
        ADD_FAILURE() << "the kill came after it ended with " << process.exitCode() << ": "
                      << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return output;
}

} // namespace quintavel::testing
