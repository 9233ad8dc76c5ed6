// One main for every suite: a QApplication on the offscreen platform, fonts, style and
// assets as the app has them, a throw-away preferences store, then GoogleTest.
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "core/review/LearnerDatabase.h"
#include "state/Providers.h"
#include "ui/KeyRouter.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts with no learner data on this computer: a folder of learners' files of
// its own, so that writes one test left waiting in a learner's outbox never go in the next.
class FreshLearnerFolder : public ::testing::EmptyTestEventListener {
public:
    explicit FreshLearnerFolder(QString base) : m_base(std::move(base)) {}
    void OnTestStart(const ::testing::TestInfo &) override
    {
        quintavel::core::review::LearnerDatabase::setFolder(m_base + QStringLiteral("/learners-%1").arg(++m_count));
    }

private:
    QString m_base;
    int m_count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test writes may reach the real user's settings or caches.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintavel-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    quintavel::testing::TestEnvironment::install();

    QTemporaryDir storage;
    quintavel::core::PreferencesStore::setStorageFile(storage.filePath(QStringLiteral("preferences.ini")));
    quintavel::core::review::LearnerDatabase::setFolder(storage.filePath(QStringLiteral("learners")));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLearnerFolder(storage.path()));
    quintavel::ui::Theme::install(application);
    quintavel::ui::KeyRouter::install(application);
    const int result = RUN_ALL_TESTS();
    // The holders (and the learner's database they hold open) go while the application
    // and its SQL driver still live.
    quintavel::state::Providers::reset();
    return result;
}
