// The real program started twice by one user on one data folder, both of the test's own:
// the second start brings the first one's window to the front and exits, and a lock left
// by a program that was killed is taken over by the next start.
#include "Eventually.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Starts : ::testing::Test {
    QTemporaryDir runtime; // made 0700, as a user's runtime folder is
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> started;

    void TearDown() override
    {
        for (auto &program : started) {
            program->kill();
            program->waitForFinished(10000);
        }
    }

    QProcess &start(const QString &data = QStringLiteral("data"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(data));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(QUINTAVEL_BIN_DIR "/quintavel"), {});
        EXPECT_TRUE(program->waitForStarted(10000));
        started.push_back(std::move(program));
        return *started.back();
    }

    // Started and holding the program's place: its lock is beside the learners' files.
    bool holdsThePlace() const
    {
        return QFile::exists(home.filePath(QStringLiteral("data/Quintavel/quintavel.lock")));
    }

    static bool said(QProcess &program, const QByteArray &line, QByteArray &seen)
    {
        seen += program.readAllStandardOutput();
        return seen.contains(line);
    }
};

TEST_F(Starts, ASecondStartRaisesTheFirstAndExitsAndAKilledFirstLeavesNoLockBehind)
{
    QProcess &first = start();
    EXPECT_EVENTUALLY_WITHIN(holdsThePlace(), 30000);

    QProcess &second = start();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().contains("already running"));
    QByteArray seen;
    EXPECT_EVENTUALLY_WITHIN(said(first, "brought this window to the front", seen), 10000) << seen.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed, the first leaves its lock file and socket: the next start takes them over.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    QProcess &third = start();
    EXPECT_FALSE(third.waitForFinished(3000)) << "the third start exited: " << third.readAll().toStdString();
    QProcess &fourth = start();
    ASSERT_TRUE(fourth.waitForFinished(30000));
    EXPECT_EQ(fourth.exitCode(), 0);
    QByteArray thirdSaid;
    EXPECT_EVENTUALLY_WITHIN(said(third, "brought this window to the front", thirdSaid), 10000);
}

TEST_F(Starts, AStartOnAnotherDataFolderIsAProgramOfItsOwn)
{
    start();
    EXPECT_EVENTUALLY_WITHIN(holdsThePlace(), 30000);
    QProcess &other = start(QStringLiteral("other-data"));
    EXPECT_FALSE(other.waitForFinished(3000)) << "it exited: " << other.readAll().toStdString();
}

} // namespace
