/*
 * Checks how question scores are added up into the parts of a listening or reading test. scores()
 * writes each question number into a title, the only place the tally can find it, and correctOf()
 * reduces the returned parts to their counts for comparison. Listening parts end at questions 6,
 * 31, 70 and 100, reading parts at 30, 46 and 100.
 */
#include "screens/test_section/results/PartScoreTally.h"

#include <gtest/gtest.h>

using quintavel::screens::PartScore;
using quintavel::screens::PartScoreTally;
using json = nlohmann::ordered_json;

namespace {

json scores(std::initializer_list<std::pair<int, int>> entries)
{
    json list = json::array();
    for (auto [number, score] : entries)
        list.push_back({{"title", "Question " + std::to_string(number)}, {"score", score}});
    return list;
}

QList<int> correctOf(const QList<PartScore> &parts)
{
    QList<int> counts;
    for (const auto &part : parts)
        counts << part.correct;
    return counts;
}

TEST(PartScoreTally, EmptyListGivesZeroInEveryPartWithTotalsAndLabels)
{
    const auto listening = PartScoreTally::listening(json::array());
    ASSERT_EQ(listening.size(), 4);
    EXPECT_EQ(correctOf(listening), (QList<int>{0, 0, 0, 0}));
    // Each total is the width of its range, such as 31 - 6 = 25 and 70 - 31 = 39, and does not
    // depend on the scores given.
    EXPECT_EQ(listening[0].total, 6);
    EXPECT_EQ(listening[1].total, 25);
    EXPECT_EQ(listening[2].total, 39);
    EXPECT_EQ(listening[3].total, 30);
    EXPECT_EQ(listening[0].label, QStringLiteral("พาร์ท 1 ข้อ 1-6"));
    EXPECT_EQ(listening[2].label, QStringLiteral("พาร์ท 3 ข้อ 32-70"));

    const auto reading = PartScoreTally::reading(json::array());
    ASSERT_EQ(reading.size(), 3);
    EXPECT_EQ(reading[0].total, 30);
    EXPECT_EQ(reading[1].total, 16);
    EXPECT_EQ(reading[2].total, 54);
    EXPECT_EQ(reading[2].label, QStringLiteral("พาร์ท 7 ข้อ 47-100"));
}

TEST(PartScoreTally, BoundaryQuestionsLandInTheirParts)
{
    struct Case {
        int number;
        bool listening;
        QList<int> expected;
    };
    // The last question of a part is tried along with the first of the next, as with 6 and 7.
    // Numbers past 100 count in no part.
    const Case cases[] = {
        {6, true, {1, 0, 0, 0}},  {7, true, {0, 1, 0, 0}},     {31, true, {0, 1, 0, 0}},
        {32, true, {0, 0, 1, 0}}, {70, true, {0, 0, 1, 0}},    {71, true, {0, 0, 0, 1}},
        {100, true, {0, 0, 0, 1}}, {101, true, {0, 0, 0, 0}},  {0, true, {1, 0, 0, 0}},
        {30, false, {1, 0, 0}},   {31, false, {0, 1, 0}},      {46, false, {0, 1, 0}},
        {47, false, {0, 0, 1}},   {100, false, {0, 0, 1}},     {150, false, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        const auto list = scores({{c.number, 1}});
        const auto parts = c.listening ? PartScoreTally::listening(list) : PartScoreTally::reading(list);
        EXPECT_EQ(correctOf(parts), c.expected) << "question " << c.number << (c.listening ? " listening" : " reading");
    }
}

TEST(PartScoreTally, AddsScoresAndSkipsEntriesWithoutWholeNumbers)
{
    auto list = scores({{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {40, 1}});
    list.push_back({{"title", "Question 9"}, {"score", "1"}}); // a score kept as text still counts
    list.push_back({{"title", "Bonus"}, {"score", 1}});
    list.push_back({{"title", "Question 10"}, {"score", "x"}});
    list.push_back({{"score", 1}});
    // Questions 1 to 6 give 5 because question 3 scored 0; question 9 gives the 1 in part 2 and
    // question 40 the 1 in part 3.
    EXPECT_EQ(correctOf(PartScoreTally::listening(list)), (QList<int>{5, 1, 1, 0}));
    EXPECT_EQ(correctOf(PartScoreTally::listening(json::object())), (QList<int>{0, 0, 0, 0}));
}

} // namespace
