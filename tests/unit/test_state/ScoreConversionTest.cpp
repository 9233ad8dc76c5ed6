/*
 * Checks the two tables that turn a count of right answers into a scaled score, and the sum that
 * produces such a count from a list of scores. The converters return text, while the sum returns
 * an optional that is empty when the list cannot be counted.
 */
#include "core/ScoreConversion.h"

#include <gtest/gtest.h>

using namespace quintavel::core;
using nlohmann::ordered_json;

TEST(ScoreConversion, TablesAtTheirEdges)
{
    struct Case { int correct; const char *listening; const char *reading; };
    // Counts outside 0 to 100 give "0" rather than the nearest table end, so 101 does not become
    // 495. The tables also differ near the top: 93 right gives 495 for listening but 455 for
    // reading.
    const Case cases[] = {
        {-1, "0", "0"},     {0, "0", "0"},       {1, "5", "5"},       {17, "5", "5"},
        {18, "10", "5"},    {21, "25", "5"},     {22, "30", "10"},    {42, "170", "125"},
        {43, "175", "130"}, {44, "180", "135"},  {50, "225", "175"},  {68, "345", "295"},
        {69, "350", "295"}, {81, "425", "375"},  {82, "430", "375"},  {92, "490", "450"},
        {93, "495", "455"}, {97, "495", "485"},  {98, "495", "485"},  {99, "495", "490"},
        {100, "495", "495"}, {101, "0", "0"},    {100000, "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.correct);
        EXPECT_EQ(convertListeningScore(c.correct), QString::fromLatin1(c.listening));
        EXPECT_EQ(convertReadingScore(c.correct), QString::fromLatin1(c.reading));
    }
}

TEST(ScoreConversion, TablesNeverDecreaseAndEndAtTheMaximum)
{
    for (auto convert : {&convertListeningScore, &convertReadingScore}) {
        int previous = -1;
        for (int correct = 0; correct <= 100; ++correct) {
            bool ok = false;
            const int score = convert(correct).toInt(&ok);
            // A text that is not a number would make toInt return 0, so ok is checked before the
            // value is compared.
            ASSERT_TRUE(ok) << correct;
            EXPECT_GE(score, previous) << correct;
            EXPECT_EQ(score % 5, 0) << correct;
            previous = score;
        }
        EXPECT_EQ(previous, 495);
    }
}

TEST(ScoreConversion, TotalAddsScoresAndRejectsNonNumbers)
{
    auto list = [](std::initializer_list<ordered_json> scores) {
        ordered_json out = ordered_json::array();
        int n = 1;
        for (const auto &s : scores)
            out.push_back({{"title", "Question " + std::to_string(n++)}, {"score", s}});
        return out;
    };
    EXPECT_EQ(calculateTotalCorrect(ordered_json::array()), 0);
    EXPECT_EQ(calculateTotalCorrect(list({1, 0, 1, 1})), 3);
    EXPECT_EQ(calculateTotalCorrect(list({0.5, 0.7})), 1); // the sum is truncated
    EXPECT_EQ(calculateTotalCorrect(list({1, "1"})), std::nullopt);
    EXPECT_EQ(calculateTotalCorrect(list({1, nullptr})), std::nullopt);
    // The sum 2e300 is a valid double but does not fit an int, so it is refused.
    EXPECT_EQ(calculateTotalCorrect(list({1e300, 1e300})), std::nullopt);
    EXPECT_EQ(calculateTotalCorrect(ordered_json::array({{{"title", "Question 1"}}})), std::nullopt);
    EXPECT_EQ(calculateTotalCorrect(ordered_json::object()), std::nullopt);
}
