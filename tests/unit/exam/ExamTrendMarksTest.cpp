// Which attempts on the score trend were sections of a full exam: the same section, test
// and number right, the time nearest the exam's save, within the window, claimed once.
#include "core/exam/ExamTrendMarks.h"
#include "state/AnalyticProvider.h"

#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::core;

namespace {

constexpr qint64 kHour = 60LL * 60 * 1000;
constexpr qint64 kSaved = 1700000000000;

ExamSectionRecord section(const char *testId, int correct, std::optional<qint64> savedAt, TestPart part)
{
    ExamSectionRecord record;
    record.testId = QString::fromLatin1(testId);
    record.score = sectionScore(part, correct);
    record.savedAt = savedAt;
    return record;
}

FinishedExam examOf(qint64 listeningSaved, std::optional<qint64> readingSaved, int listeningRight = 70, int readingRight = 60)
{
    FinishedExam exam;
    exam.listening = section("LT1", listeningRight, listeningSaved, TestPart::listening);
    exam.reading = section("RT1", readingRight, readingSaved, TestPart::reading);
    return exam;
}

TEST(ExamTrendMarks, EachSavedSectionClaimsItsNearestMatchingAttempt)
{
    const std::vector<RecordedAttempt> attempts{
        {TestPart::listening, "LT1", kSaved - 3 * kHour, 70}, // 0: an earlier single test, same score
        {TestPart::listening, "LT1", kSaved + 2000, 70},      // 1: the exam's Listening, the server's clock
        {TestPart::listening, "LT2", kSaved, 70},             // 2: another test
        {TestPart::listening, "LT1", kSaved + 1000, 69},      // 3: another number right
        {TestPart::reading, "LT1", kSaved, 70},               // 4: the other section
        {TestPart::reading, "RT1", kSaved + 9 * kHour, 60},   // 5: beyond the window
        {TestPart::reading, "RT1", kSaved + kHour, 60},       // 6: a second exam's Reading
    };
    struct Case { const char *what; std::vector<FinishedExam> exams; std::vector<bool> marked; };
    const Case cases[] = {
        {"no exam", {}, {false, false, false, false, false, false, false}},
        {"one exam, Reading unsaved", {examOf(kSaved, std::nullopt)}, {false, true, false, false, false, false, false}},
        {"one exam, both saved", {examOf(kSaved, kSaved + kHour)}, {false, true, false, false, false, false, true}},
        // Two exams with the same scores share the attempts out: the second takes the next nearest.
        {"two alike", {examOf(kSaved, std::nullopt), examOf(kSaved, std::nullopt)},
         {true, true, false, false, false, false, false}},
        {"a save far from every attempt", {examOf(kSaved + 20 * kHour, std::nullopt)},
         {false, false, false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(examAttempts(attempts, c.exams), c.marked);
    }
}

TEST(ExamTrendMarks, TheDashboardMarksThePointsOfFullExams)
{
    // Listening: 2 attempts of LT1 with 3 right; the later one is the exam's.
    auto attempt = [](qint64 when, int right) {
        AnswerRecordModel record;
        record.timestamp = QString::number(when);
        for (int n = 1; n <= right; ++n)
            record.lisofscore.push_back({{"title", "Question " + std::to_string(n)}, {"score", 1}});
        return record;
    };
    FinishQuizModel listening;
    listening.id = QStringLiteral("LT1");
    listening.data.timestamp = {attempt(kSaved - kHour * 48, 3), attempt(kSaved + 500, 3)};
    state::AnalyticProvider figures;
    figures.computeFrom({}, {listening});
    figures.markExamAttempts({examOf(kSaved, std::nullopt, 3)});
    ASSERT_EQ(figures.listeningTrend.size(), 2);
    EXPECT_FALSE(figures.listeningTrend[0].fromExam);
    EXPECT_TRUE(figures.listeningTrend[1].fromExam);
}

} // namespace
