// Loaded into the real program by the memory benchmark (LD_PRELOAD), with no
// accessibility bridge: once the program's event loop runs, it signs in, takes full
// Reading tests and reviews them through the program's own screens, and writes the
// resident memory after each test and the peak into the report file. The program then
// quits: 0 when every step happened, 1 (with the step on standard error) when not.
//
//   QUINTAVEL_FULLTEST_REPORT   the report file, made empty at start: then a line
//                               "<resident KiB> <peak KiB>" after each test
//   QUINTAVEL_FULLTEST_TESTS    how many tests in a row (1 by default)
//   QUINTAVEL_SOURCE_DIR        the source tree, for the test's content
//   QUINTAVEL_E2E_PATIENCE      waits are this many times longer (1 by default)
#include "FullReadingTest.h"
#include "ProcessMemory.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

using namespace quintavel::bench;

const QString kTitle = QStringLiteral("TOEIC Reading ชุดที่ 1");
const QString kContent = QStringLiteral("devserver/content/reading/ReadingTest01.json");

QCoro::Task<> drive(QString reportPath, int tests, double patience)
{
    int code = 0;
    try {
        const QString sourceDir = qEnvironmentVariable("QUINTAVEL_SOURCE_DIR");
        auto plan = ReadingPlan::fromContentFile(QDir(sourceDir).filePath(kContent));
        if (!plan)
            throw DriveError(QStringLiteral("the test's content cannot be read under \"%1\"").arg(sourceDir));
        const ScreenDriver driver(patience);
        const FullReadingTest test(std::move(*plan), driver);
        co_await test.signIn();
        // The figure is the one without the bridge: a bridge switched on (a session bus
        // with accessibility on) would make it the other figure.
        if (QAccessible::isActive())
            throw DriveError(QStringLiteral("the accessibility bridge is on"));
        QFile report(reportPath);
        if (!report.open(QIODevice::WriteOnly | QIODevice::Append))
            throw DriveError(QStringLiteral("the report file cannot be written: %1").arg(reportPath));
        for (int run = 1; run <= tests; ++run) {
            co_await test.take(kTitle);
            co_await test.review();
            co_await test.backHome();
            co_await ScreenDriver::pause(std::chrono::seconds(2)); // the closed screens are let go
            QTextStream(&report) << ProcessMemory::residentKib() << ' ' << ProcessMemory::peakResidentKib() << '\n';
            report.flush();
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "full Reading test: %s\n", error.what());
        code = 1;
    }
    QCoreApplication::exit(code);
}

void start()
{
    const QString report = qEnvironmentVariable("QUINTAVEL_FULLTEST_REPORT");
    if (report.isEmpty())
        return;
    // What the program starts (a browser, a player) runs without the driver.
    qunsetenv("LD_PRELOAD");
    // The empty report tells the benchmark the driver is in: a library that failed to
    // preload would leave the program waiting on its first screen.
    if (QFile created(report); !created.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "full Reading test: the report file cannot be written: %s\n", qPrintable(report));
        return;
    }
    bool ok = false;
    const int tests = qEnvironmentVariableIntValue("QUINTAVEL_FULLTEST_TESTS", &ok);
    const double patience = qEnvironmentVariable("QUINTAVEL_E2E_PATIENCE", QStringLiteral("1")).toDouble();
    // Queued: it runs once the program's event loop does, after its window is set up.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [=] { drive(report, ok && tests > 0 ? tests : 1, patience > 0 ? patience : 1.0); },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
