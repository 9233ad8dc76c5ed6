// The dashboard's figures computed from answer records: averages with halves away from
// zero, the part each question counts for, records that cannot be read, the figures of
// an earlier showing, and the score trend.
#include "core/ScoreConversion.h"
#include "state/AnalyticProvider.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quintavel;
using json = nlohmann::ordered_json;
using state::AnalyticProvider;
using state::ScoreTrendPoint;

namespace {

// An attempt whose questions `first`..`last` are right and the rest of 1..100 wrong.
core::AnswerRecordModel attempt(int first, int last, std::optional<QString> timestamp = QStringLiteral("1700000000000"))
{
    core::AnswerRecordModel record;
    record.timestamp = std::move(timestamp);
    for (int number = 1; number <= 100; ++number)
        record.lisofscore.push_back(
            {{"title", "Question " + std::to_string(number)}, {"score", number >= first && number <= last ? 1 : 0}});
    return record;
}

core::AnswerRecordModel attemptOf(json scores, QString timestamp = QStringLiteral("1700000000000"))
{
    core::AnswerRecordModel record;
    record.timestamp = timestamp;
    record.lisofscore = std::move(scores);
    return record;
}

core::FinishQuizModel test(QString id, std::vector<core::AnswerRecordModel> attempts)
{
    core::FinishQuizModel model;
    model.id = std::move(id);
    model.data.timestamp = std::move(attempts);
    return model;
}

int listeningTable(int correct) { return core::convertListeningScore(correct).toInt(); }
int readingTable(int correct) { return core::convertReadingScore(correct).toInt(); }

TEST(AnalyticProvider, NoRecordsGiveZerosEverywhere)
{
    AnalyticProvider figures;
    figures.computeFrom({}, {});
    EXPECT_EQ(figures.readingScore + figures.listeningScore, 0);
    EXPECT_EQ(figures.listeningAverage, 0);
    EXPECT_EQ(figures.readingAverage, 0);
    EXPECT_EQ(figures.attempts(), 0);
    EXPECT_EQ(figures.partAverages, (std::array<int, 7>{}));
    EXPECT_TRUE(figures.listeningTrend.isEmpty());
}

TEST(AnalyticProvider, AveragesRoundHalvesAwayFromZeroBeforeTheTable)
{
    AnalyticProvider figures;
    // Listening 70 and 75 right (72.5); Reading 50 and 51 right (50.5), over two tests.
    figures.computeFrom({test("RC-1", {attempt(1, 50)}), test("RC-2", {attempt(1, 51)})},
                        {test("LC-1", {attempt(1, 70), attempt(1, 75)})});
    EXPECT_EQ(figures.listeningTotals, (QList<int>{70, 75}));
    EXPECT_EQ(figures.readingTotals, (QList<int>{50, 51}));
    EXPECT_DOUBLE_EQ(figures.calculateListeningScore(), 72.5);
    EXPECT_EQ(figures.listeningAverage, 73);
    EXPECT_EQ(figures.listeningScore, listeningTable(73));
    EXPECT_EQ(figures.listeningScore, 370);
    EXPECT_EQ(figures.readingAverage, 51);
    EXPECT_EQ(figures.readingScore, readingTable(51));
    EXPECT_EQ(figures.attempts(), 4);
    // Part 3 (32-70) is all right in both attempts; Part 4 (71-100) has 0 and 5 right: 2.5 -> 3.
    EXPECT_EQ(figures.partCounts[2], (QList<int>{39, 39}));
    EXPECT_EQ(figures.partCounts[3], (QList<int>{0, 5}));
    EXPECT_EQ(figures.partAverages[3], 3);
}

TEST(AnalyticProvider, EachQuestionCountsForThePartOfItsNumber)
{
    struct Case {
        bool reading;
        const char *title;
        int part; // 1-7, or 0 for none
    };
    const Case cases[] = {
        {false, "Question 6", 1},  {false, "Question 7", 2},   {false, "Question 31", 2},
        {false, "Question 32", 3}, {false, "Question 70", 3},  {false, "Question 71", 4},
        {false, "Question 100", 4}, {false, "Question 101", 0}, {true, "Question 30", 5},
        {true, "Question 31", 6},  {true, "Question 46", 6},   {true, "Question 47", 7},
        {true, "Question 101", 0}, {true, "Question 0", 5},
    };
    for (const Case &c : cases) {
        AnalyticProvider figures;
        const auto record = test("T", {attemptOf(json::array({{{"title", c.title}, {"score", 1}}}))});
        c.reading ? figures.computeFrom({record}, {}) : figures.computeFrom({}, {record});
        for (int part = 1; part <= 7; ++part) {
            const bool inSection = c.reading ? part >= 5 : part <= 4;
            const QList<int> expected = !inSection ? QList<int>{} : QList<int>{part == c.part ? 1 : 0};
            EXPECT_EQ(figures.partCounts[std::size_t(part - 1)], expected) << c.title << " part " << part;
        }
        // The attempt's number right counts every entry, also one in no part.
        EXPECT_EQ((c.reading ? figures.readingTotals : figures.listeningTotals), QList<int>{1}) << c.title;
    }
}

TEST(AnalyticProvider, RecordsThatCannotBeReadFailTheWholeComputation)
{
    const json badEntries[] = {
        json::array({{{"title", "Question x"}, {"score", 1}}}),
        json::array({{{"title", "Question 3"}, {"score", "one"}}}),
        json::array({{{"title", "Question 3"}, {"score", "1"}}}), // a text does not add up to a total
        json::array({{{"title", "Question 3"}, {"score", 0.5}}}),
        json::array({{{"title", 3}, {"score", 1}}}),
        json::array({{{"title", "Question 3"}}}),
    };
    for (const json &entries : badEntries) {
        AnalyticProvider figures;
        EXPECT_THROW(figures.computeFrom({test("RC", {attemptOf(entries)})}, {}), state::AnalyticError)
            << entries.dump();
    }
    // A record list holding a record without any attempt: an average of nothing.
    AnalyticProvider figures;
    EXPECT_THROW(figures.computeFrom({}, {test("LC", {})}), state::AnalyticError);
}

TEST(AnalyticProvider, ASectionWithoutRecordsNowShowsZerosNotAnEarlierShowing)
{
    AnalyticProvider figures;
    figures.computeFrom({test("RC", {attempt(1, 60)})}, {test("LC", {attempt(1, 80)})});
    ASSERT_GT(figures.readingScore, 0);
    ASSERT_GT(figures.partAverages[4], 0);

    // The learner deleted their Reading records between two showings.
    figures.computeFrom({}, {test("LC", {attempt(1, 80)})});
    EXPECT_EQ(figures.readingScore, 0);
    EXPECT_EQ(figures.readingAverage, 0);
    EXPECT_EQ(figures.partAverages[4], 0);
    EXPECT_EQ(figures.partAverages[6], 0);
    EXPECT_TRUE(figures.readingTrend.isEmpty());
    EXPECT_EQ(figures.listeningScore, listeningTable(80));
    EXPECT_EQ(figures.attempts(), 1);

    // Showing again without changes gives the same figures.
    const auto before = figures.partAverages;
    figures.computeFrom({}, {test("LC", {attempt(1, 80)})});
    EXPECT_EQ(figures.partAverages, before);
    EXPECT_EQ(figures.listeningTotals, QList<int>{80});
}

TEST(AnalyticProvider, TheTrendHoldsEveryAttemptsScaledScoreInTimeOrder)
{
    AnalyticProvider figures;
    // Record order is not time order: the second test was taken first.
    figures.computeFrom({test("RC-2", {attempt(1, 60, QStringLiteral("1700000300000"))}),
                         test("RC-1", {attempt(1, 40, QStringLiteral("1700000100000")),
                                       attempt(1, 45, std::nullopt)})},
                        {test("LC-1", {attempt(1, 90, QStringLiteral("1700000200000"))})});
    EXPECT_EQ(figures.readingTrend, (QList<ScoreTrendPoint>{{1700000100000, readingTable(40)},
                                                            {1700000300000, readingTable(60)}}))
        << "an attempt without a time is left out of the trend";
    EXPECT_EQ(figures.listeningTrend, (QList<ScoreTrendPoint>{{1700000200000, listeningTable(90)}}));
    EXPECT_EQ(figures.readingTotals, (QList<int>{60, 40, 45})) << "but still counts in the averages";
}

} // namespace
