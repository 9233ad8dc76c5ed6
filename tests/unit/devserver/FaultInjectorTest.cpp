/*
 * Checks how fault rules are parsed and chosen, directly on the classes and without a server.
 * Rules enter a FaultInjector as "path=mode" text or as separate values, and take() then gives the
 * fault for a requested path, or nothing when no rule matches. Fault::parse turns the mode text
 * into a fault whose name() is the full form of that mode, which is what the tests compare.
 */
#include "FaultInjector.h"

#include <gtest/gtest.h>

namespace quintavel::devserver {
namespace {

TEST(FaultInjectorTest, ExactRulesBeatPrefixesAndLongerPrefixesBeatShorter)
{
    FaultInjector faults;
    ASSERT_TRUE(faults.setFromArgument(QStringLiteral("/v2/*=status:500"), nullptr));
    ASSERT_TRUE(faults.setFromArgument(QStringLiteral("/v2/test-and-quiz/quiz/*=hang"), nullptr));
    ASSERT_TRUE(faults.setFromArgument(QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz=reset"), nullptr));
    // The last quiz path matches all three rules and the listening one matches both prefixes, so
    // these rows show which rule wins. The course path matches none.
    const std::pair<const char *, const char *> cases[] = {
        {"/v2/login", "status:500"},
        {"/v2/test-and-quiz/quiz/get-listening-quiz", "hang"},
        {"/v2/test-and-quiz/quiz/get-reading-quiz", "reset"},
        {"/api/app/course", ""},
    };
    for (const auto &[path, mode] : cases) {
        const auto fault = faults.take(QString::fromLatin1(path));
        EXPECT_EQ(fault ? fault->name() : QString(), QString::fromLatin1(mode)) << path;
    }
}

TEST(FaultInjectorTest, ModesParseOrAreRefused)
{
    // A bare "slow" is filled in to "slow:300", so name() can differ from the text that was
    // parsed.
    const std::pair<const char *, const char *> good[] = {
        {"status:404", "status:404"}, {"html-200", "html-200"}, {"slow", "slow:300"}, {"slow:20", "slow:20"}};
    for (const auto &[mode, name] : good) {
        const auto fault = Fault::parse(QString::fromLatin1(mode), nullptr);
        ASSERT_TRUE(fault) << mode;
        EXPECT_EQ(fault->name(), QString::fromLatin1(name));
    }
    // These lack a needed number, have one out of range or not numeric, give one to a mode that
    // takes none, or name no known mode. Each must also fill in the error text.
    for (const char *mode : {"status", "status:99", "status:abc", "hang:3", "slow:-1", "melt", ""}) {
        QString error;
        EXPECT_FALSE(Fault::parse(QString::fromLatin1(mode), &error)) << mode;
        EXPECT_FALSE(error.isEmpty());
    }
    FaultInjector faults;
    // A mode alone is refused because there is no path to attach it to.
    EXPECT_FALSE(faults.setFromArgument(QStringLiteral("hang"), nullptr));
    // Path and mode are valid here, so it is the count of 0 that is refused: such a rule could
    // never apply.
    EXPECT_FALSE(faults.set(QStringLiteral("/x"), QStringLiteral("hang"), 0, nullptr));
}

} // namespace
} // namespace quintavel::devserver
