/*
 * Checks that launching a link passes the URL to the opener published in the service registry, and
 * that a refusal or the lack of an opener returns false and logs one line with the address. The
 * registry is shared between the tests, so the one that publishes an opener also withdraws it.
 */
#include "FakeUrlOpener.h"
#include "TestEnvironment.h"
#include "core/DebugLog.h"
#include "quintavel/api/ServiceNames.h"
#include "services/browser/UrlLauncher.h"

#include <gtest/gtest.h>

using namespace quintavel;

TEST(UrlLauncher, OpensWhatTheSystemCanAndLogsWhatItCannot)
{
    quintavel::testing::FakeUrlOpener opener;
    quintavel::testing::TestEnvironment::services().publish(QString::fromLatin1(api::services::kUrlOpener), &opener);
    QStringList log;
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });

    EXPECT_TRUE(services::UrlLauncher::launch(QStringLiteral("https://chat.quintavel.test/a")));
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://chat.quintavel.test/a")});
    EXPECT_TRUE(log.isEmpty());

    opener.canOpen = false;
    EXPECT_FALSE(services::UrlLauncher::launch(QStringLiteral("https://www.quintavel.test/terms")));
    EXPECT_EQ(log, QStringList{QStringLiteral("Could not launch https://www.quintavel.test/terms")});
    // Still one, from the first launch: the refused address was not recorded as opened.
    EXPECT_EQ(opener.opened.size(), 1);

    // The opener lives on this function's stack, so its pointer must leave the registry before the
    // test returns.
    quintavel::testing::TestEnvironment::services().publish(QString::fromLatin1(api::services::kUrlOpener), nullptr);
}

// Publishes nothing and relies on the registry holding no opener.
TEST(UrlLauncher, WithoutAnOpenerNothingOpensAndTheLineIsWritten)
{
    QStringList log;
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });
    EXPECT_FALSE(services::UrlLauncher::launch(QStringLiteral("https://article.quintavel.test/x")));
    EXPECT_EQ(log, QStringList{QStringLiteral("Could not launch https://article.quintavel.test/x")});
}
