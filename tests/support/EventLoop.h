#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

namespace quintavel::testing {

// Runs the application's event loop until something ends it, and returns its exit code;
// 99 when nothing has after `giveUpMs` (a loop nothing ends must not hang the suite).
inline int eventLoopExitCode(int giveUpMs = 30000)
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(giveUpMs);
    return QCoreApplication::exec();
}

} // namespace quintavel::testing
