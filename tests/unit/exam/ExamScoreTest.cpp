/*
 * Checks how a number of right answers becomes a scaled score, a level and an exam total, and how
 * tests of the two sections are paired into full exams. The level test calls cefrLevel directly,
 * while the score tests reach it through sectionScore, fed by the lists that scoreList builds. The
 * tests share no state, so their order does not matter.
 */
#include "core/exam/CefrLevel.h"
#include "core/exam/ExamPairs.h"
#include "core/exam/ExamScore.h"

#include <gtest/gtest.h>

using namespace quintavel::core;

namespace {

// {"title": "Question n", "score": 1} for the first `right` of `answered` questions, 0 for the rest.
nlohmann::ordered_json scoreList(int right, int answered)
{
    auto list = nlohmann::ordered_json::array();
    for (int n = 1; n <= answered; ++n)
        list.push_back({{"title", "Question " + std::to_string(n)}, {"score", n <= right ? 1 : 0}});
    return list;
}

ActualTestTitleDataModel entry(const char *title, std::optional<qint64> index)
{
    ActualTestTitleDataModel model;
    model.title = QString::fromUtf8(title);
    model.displayTitle = QString::fromUtf8(title);
    model.index = index;
    return model;
}

TEST(CefrLevel, EachSectionsThresholdsAtTheirEdges)
{
    struct Case { TestPart section; int scaled; const char *level; };
    // Most neighbouring rows stand on the two sides of a threshold, 5 points apart: Listening 105
    // is the last A1 and 110 the first A2. The sections differ, so a scaled 110 is A2 in Listening
    // but still A1 in Reading, and C1 begins at 490 in Listening but at 455 in Reading.
    const Case cases[] = {
        {TestPart::listening, 0, "ต่ำกว่า A1"}, {TestPart::listening, 55, "ต่ำกว่า A1"},
        {TestPart::listening, 60, "A1"},        {TestPart::listening, 105, "A1"},
        {TestPart::listening, 110, "A2"},       {TestPart::listening, 270, "A2"},
        {TestPart::listening, 275, "B1"},       {TestPart::listening, 395, "B1"},
        {TestPart::listening, 400, "B2"},       {TestPart::listening, 485, "B2"},
        {TestPart::listening, 490, "C1"},       {TestPart::listening, 495, "C1"},
        {TestPart::reading, 55, "ต่ำกว่า A1"},   {TestPart::reading, 60, "A1"},
        {TestPart::reading, 110, "A1"},         {TestPart::reading, 115, "A2"},
        {TestPart::reading, 270, "A2"},         {TestPart::reading, 275, "B1"},
        {TestPart::reading, 380, "B1"},         {TestPart::reading, 385, "B2"},
        {TestPart::reading, 450, "B2"},         {TestPart::reading, 455, "C1"},
        {TestPart::reading, 495, "C1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.section == TestPart::listening ? "Listening " : "Reading ") + std::to_string(c.scaled));
        EXPECT_EQ(cefrText(cefrLevel(c.section, c.scaled)), QString::fromUtf8(c.level));
    }
}

TEST(ExamScore, SectionScoresAndTheTotalFromScoreLists)
{
    struct Case { int listeningRight; int readingRight; int listeningScaled; int readingScaled; const char *listeningLevel; const char *readingLevel; };
    // The scales differ as well: 50 right give 225 in Listening but 175 in Reading.
    const Case cases[] = {
        {0, 0, 0, 0, "ต่ำกว่า A1", "ต่ำกว่า A1"},
        {91, 94, 485, 460, "B2", "C1"}, // a scaled 485 Listening is still B2
        {92, 93, 490, 455, "C1", "C1"},
        {100, 100, 495, 495, "C1", "C1"},
        {50, 50, 225, 175, "A2", "A2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.listeningRight) + " and " + std::to_string(c.readingRight) + " right");
        // Wrong answers count for nothing, as unanswered questions do.
        const auto listening = sectionScore(TestPart::listening, scoreList(c.listeningRight, 100));
        // Reading's list holds right answers only, while Listening's is filled up to 100 with
        // zeros: 91 ones and 9 zeros in the second case. With 0 right the Reading list is empty,
        // and an empty list still has a score, namely 0.
        const auto reading = sectionScore(TestPart::reading, scoreList(c.readingRight, c.readingRight));
        ASSERT_TRUE(listening && reading);
        EXPECT_EQ(listening->correct, c.listeningRight);
        EXPECT_EQ(listening->scaled, c.listeningScaled);
        EXPECT_EQ(reading->scaled, c.readingScaled);
        EXPECT_EQ(cefrText(listening->level), QString::fromUtf8(c.listeningLevel));
        EXPECT_EQ(cefrText(reading->level), QString::fromUtf8(c.readingLevel));
        EXPECT_EQ((ExamScore{*listening, *reading}.total()), c.listeningScaled + c.readingScaled);
    }
    // Given a plain number, sectionScore returns a score and not an optional one. Two full
    // sections make 495 + 495 = 990.
    EXPECT_EQ((ExamScore{sectionScore(TestPart::listening, 100), sectionScore(TestPart::reading, 100)}.total()), 990);
}

TEST(ExamScore, AListWithoutAWholeNumberTotalHasNoScore)
{
    // Without the sixth item this list would score 3; one text among the numbers takes the score
    // from the whole list.
    auto list = scoreList(3, 5);
    list.push_back({{"title", "Question 6"}, {"score", "one"}});
    EXPECT_FALSE(sectionScore(TestPart::reading, list));
    // An empty object is refused although an empty list is not: the shape counts, not the lack of
    // items.
    EXPECT_FALSE(sectionScore(TestPart::listening, nlohmann::ordered_json::object()));
}

TEST(ExamPairs, PairsByIndexNewestFirstAndLeavesLoneSectionsOut)
{
    // Only indexes 1 and 2 occur on both sides. The entries without an index must not pair with
    // each other, and of two entries with the same index the one earlier in its list wins, so "L2
    // again" and "R1 again" are dropped.
    const std::vector<ActualTestTitleDataModel> listening{
        entry("L1", 1), entry("L3 alone", 3), entry("L2", 2), entry("L no index", std::nullopt), entry("L2 again", 2)};
    const std::vector<ActualTestTitleDataModel> reading{
        entry("R2", 2), entry("R4 alone", 4), entry("R1", 1), entry("R no index", std::nullopt), entry("R1 again", 1)};
    const auto pairs = pairExams(listening, reading);
    ASSERT_EQ(pairs.size(), 2u);
    // Newest means the highest index, whatever the order of the lists: Listening begins with index
    // 1, yet the pair of index 2 comes first.
    EXPECT_EQ(pairs[0].index(), 2);
    EXPECT_EQ(pairs[0].listening.title, QStringLiteral("L2"));
    EXPECT_EQ(pairs[0].reading.title, QStringLiteral("R2"));
    EXPECT_EQ(pairs[0].title(), QStringLiteral("L2 + R2"));
    EXPECT_EQ(pairs[1].listening.title, QStringLiteral("L1"));
    EXPECT_EQ(pairs[1].reading.title, QStringLiteral("R1"));

    // With one side empty no section has a partner, so there is no pair.
    EXPECT_TRUE(pairExams(listening, {}).empty());
    EXPECT_TRUE(pairExams({}, reading).empty());
}

} // namespace
