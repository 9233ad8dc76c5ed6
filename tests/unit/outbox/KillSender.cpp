// A learner who submits attempts without end, for the outbox kill test: it starts the
// outbox (which sends what an earlier run left), then keeps one Reading attempt after
// another, each different, while the outbox sends them. After each attempt is kept it
// prints its number, so the test that kills it knows which attempts were surely accepted.
//
//   quintavel-kill-sender <preferences file> <learners folder> <settings file> <test id> <first number>
//   quintavel-kill-sender <preferences file> <learners folder> <settings file> drain
//
// Lines: "started" once, then "kept <n>" per attempt. With "drain" it keeps nothing new,
// sends what is left and prints "drained".
#include "OutboxFixture.h"
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "core/review/LearnerDatabase.h"
#include "state/Outbox.h"
#include "state/Providers.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>

using namespace quintavel;
using namespace std::chrono_literals;

namespace {

const QString kLearner = QStringLiteral("kill-sender-learner");

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool drain = argc == 5 && QByteArray(argv[4]) == "drain";
    if (argc != 6 && !drain) {
        std::fprintf(stderr, "usage: quintavel-kill-sender <preferences> <learners folder> <settings> <test id> <first>|drain\n");
        return 2;
    }
    testing::TestEnvironment::install();
    core::PreferencesStore::setStorageFile(QString::fromLocal8Bit(argv[1]));
    core::review::LearnerDatabase::setFolder(QString::fromLocal8Bit(argv[2]));
    QString error;
    const auto settings = core::Settings::readFile(QString::fromLocal8Bit(argv[3]), error);
    if (!settings) {
        std::fprintf(stderr, "settings: %s\n", qPrintable(error));
        return 3;
    }
    core::Settings::setCurrent(*settings);
    state::Outbox::setPauses({50ms, 100ms, 200ms});
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, kLearner));
    QCoro::waitFor(state::outbox().followLearner());
    std::printf("started\n");
    std::fflush(stdout);

    if (drain) {
        for (int waited = 0; state::outbox().pendingCount() > 0; waited += 50) {
            if (waited > 60000)
                return 4;
            pause(50);
        }
        std::printf("drained\n");
        // The outbox and the database it holds go while the application still lives.
        state::Providers::reset();
        return 0;
    }
    const QString testId = QString::fromLocal8Bit(argv[4]);
    QRandomGenerator random(quint32(QByteArray(argv[5]).toUInt()));
    for (int n = QByteArray(argv[5]).toInt();; ++n) {
        if (QCoro::waitFor(state::keepAttempt(testing::readingAttempt(testId, n))) == 0)
            return 5;
        std::printf("kept %d\n", n);
        std::fflush(stdout);
        pause(random.bounded(0, 40));
    }
}
