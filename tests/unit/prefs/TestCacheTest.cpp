// The in-progress snapshot record: key order, ordering of answers, type checks.
#include "core/TestCache.h"

#include <gtest/gtest.h>

using quintavel::core::TestCache;
using json = nlohmann::ordered_json;

// Titles sort as text, so "Question 10" comes before "Question 2": the first nine characters
// match, then "1" is less than "2". For a repeated title the last entry wins, here choice 4 with
// score 1.
TEST(TestCache, SnapshotSortsByTitleTextAndKeepsOneEntryPerTitle)
{
    // Answered 2, then 10, then 2 again with another choice.
    const json answers = json::parse(R"([{"title":"Question 2","choiceIndex":1},
                                         {"title":"Question 10","choiceIndex":3},
                                         {"title":"Question 2","choiceIndex":4}])");
    // Goes through the same sort and merge as the answers, so both lists end up naming the same
    // titles in the same order.
    const json scores = json::parse(R"([{"title":"Question 2","score":0},
                                        {"title":"Question 10","score":1},
                                        {"title":"Question 2","score":1}])");
    const TestCache cache = TestCache::snapshot(QStringLiteral("Test"), answers, scores, QString());

    EXPECT_EQ(*cache.realTestUserAnswer, json::parse(R"([{"title":"Question 10","choiceIndex":3},
                                                          {"title":"Question 2","choiceIndex":4}])"));
    EXPECT_EQ(*cache.realTestUserScore, json::parse(R"([{"title":"Question 10","score":1},
                                                         {"title":"Question 2","score":1}])"));
    // No argument supplies this value; snapshot() sets it itself.
    EXPECT_EQ(cache.audioRemain, QStringLiteral("0:00:00.000000"));
    EXPECT_EQ(cache.timeRemain, QString()); // no Reading countdown: the empty text
}

TEST(TestCache, AbsentFieldsAreNullAndKeysKeepTheirOrder)
{
    // An empty record still writes all five keys, each as null. The ordered JSON type keeps them
    // in the order written, which the text comparison relies on.
    const json j = TestCache{}.toJson();
    EXPECT_EQ(j.dump(), R"({"title":null,"realTestUserAnswer":null,"realTestUserScore":null,)"
                        R"("audioRemain":null,"timeRemain":null})");
    EXPECT_EQ(TestCache::fromJson(j), TestCache{});
    EXPECT_EQ(TestCache::fromJson(json::object()), TestCache{}); // missing keys read as absent
}

TEST(TestCache, ValuesOfTheWrongTypeGiveNoRecord)
{
    // Each object spoils a single field and leaves the rest out. Missing keys are accepted, as
    // shown above, so the spoiled field is what causes the refusal. A list entry must be an object
    // with a title.
    const char *bad[] = {
        R"({"title":1})",
        R"({"audioRemain":true})",
        R"({"timeRemain":4500})",
        R"({"realTestUserAnswer":"Question 1"})",
        R"({"realTestUserScore":{"title":"Question 1"}})",
        R"({"realTestUserAnswer":[1]})",
        R"({"realTestUserScore":[{"score":1}]})",
        R"("text")",
    };
    for (const char *text : bad) {
        QString error;
        EXPECT_FALSE(TestCache::fromJson(json::parse(text), &error).has_value()) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
    // The counterpart to the refusals: null reads as an absent field, while empty text is a valid
    // timeRemain.
    const auto good = TestCache::fromJson(json::parse(
        R"({"title":"T","realTestUserAnswer":[{"title":"Question 1","choiceIndex":1}],"realTestUserScore":null,
            "audioRemain":"0:00:00.000000","timeRemain":""})"));
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->title, QStringLiteral("T"));
    EXPECT_FALSE(good->realTestUserScore.has_value());
    EXPECT_EQ(good->timeRemain, QString());
}
