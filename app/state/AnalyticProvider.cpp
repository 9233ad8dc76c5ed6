/*
 * Turns answer records into the dashboard's totals, averages, scaled scores and trend lines.
 * `computeFrom` clears every figure, lets `walk` collect the per-attempt numbers of each section,
 * and then has `average` reduce them, so `average` depends on the lists `walk` filled.
 * `markExamAttempts` runs last because it flags points already on the trends. Data that cannot be
 * read as numbers ends the computation with an AnalyticError.
 */
#include "state/AnalyticProvider.h"

#include "core/ScoreConversion.h"
#include "core/ToeicParts.h"
#include "core/exam/ExamTrendMarks.h"
#include "core/PreferencesStore.h"
#include "core/exam/ExamStore.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace quintavel::state {

namespace {

// The 0LL start makes the sum 64-bit. An empty list divides zero by zero and yields NaN, which
// `nearest` turns into an error.
double mean(const QList<int> &values)
{
    return double(std::accumulate(values.begin(), values.end(), 0LL)) / double(values.size());
}

// Halves away from zero.
int nearest(double value)
{
    // Must come before `lround`, whose result for NaN or infinity is unspecified.
    if (!std::isfinite(value))
        throw AnalyticError("an average of no attempts");
    return int(std::lround(value));
}

// The conversion functions return text, so anything that does not parse as an int is raised as an
// error instead of passing as a score of 0.
int scaledScore(core::TestPart section, int correct)
{
    const QString text = section == core::TestPart::listening ? core::convertListeningScore(correct)
                                                              : core::convertReadingScore(correct);
    bool ok = false;
    const int score = text.toInt(&ok);
    if (!ok)
        throw AnalyticError("a scaled score that is not a whole number: " + text.toStdString());
    return score;
}

// Maps a section onto the shared seven-part arrays: Reading begins at Part 5, so its parts use
// slots 4 to 6.
int firstPartNumber(core::TestPart section) { return core::toeicParts(section).front().number; }

} // namespace

double AnalyticProvider::calculateListeningScore() const { return mean(listeningTotals); }

double AnalyticProvider::calculateReadingScore() const { return mean(readingTotals); }

void AnalyticProvider::reset()
{
    // Every figure starts from nothing, so a section whose records are gone shows zeros
    // rather than the figures of an earlier showing.
    readingTotals.clear();
    listeningTotals.clear();
    for (auto &counts : partCounts)
        counts.clear();
    readingAverage = listeningAverage = readingScore = listeningScore = 0;
    partAverages.fill(0);
    listeningTrend.clear();
    readingTrend.clear();
}

// Appends to the lists without clearing them, so `reset` has to run first. Each attempt adds one
// total, one count for each part of the section and, when its time is readable, one trend point.
void AnalyticProvider::walk(core::TestPart section, const QList<core::FinishQuizModel> &records)
{
    auto &totals = section == core::TestPart::listening ? listeningTotals : readingTotals;
    auto &trend = section == core::TestPart::listening ? listeningTrend : readingTrend;
    const auto &parts = core::toeicParts(section);
    const int first = firstPartNumber(section);
    for (const auto &record : records) {
        for (const auto &attempt : record.data.timestamp) {
            const auto total = core::calculateTotalCorrect(attempt.lisofscore);
            if (!total)
                throw AnalyticError("an attempt whose scores do not add up");
            totals.append(*total);

            // One counter per part, starting at 0, so a part with nothing right still adds a 0 and
            // its average covers the same attempts as the total.
            std::vector<int> counters(std::size_t(parts.size()), 0);
            for (const auto &entry : attempt.lisofscore) {
                const auto score = core::scoreEntryScore(entry);
                const auto number = core::scoreEntryQuestion(entry);
                if (!score || !number)
                    throw AnalyticError("a score entry that is not read as whole numbers: " + entry.dump());
                // A question number outside the section's parts is left out of the part counts.
                if (const auto index = core::toeicPartIndex(section, *number))
                    counters[std::size_t(*index)] += *score;
            }
            for (std::size_t i = 0; i < counters.size(); ++i)
                partCounts[std::size_t(first - 1) + i].append(counters[i]);

            // An attempt without a readable time still counts in the totals and averages; it just
            // has no place on the trend.
            bool stamped = false;
            const qint64 when = attempt.timestamp.value_or(QString()).toLongLong(&stamped);
            if (stamped)
                trend.append({when, scaledScore(section, *total), false, record.id, *total});
        }
    }
    // Records are grouped by test, so their attempts have to be merged into time order here. Equal
    // times keep record order.
    std::stable_sort(trend.begin(), trend.end(),
                     [](const ScoreTrendPoint &a, const ScoreTrendPoint &b) { return a.timestamp < b.timestamp; });
}

// The scaled score is taken from the rounded average, not averaged from scaled scores: totals of
// 70 and 75 average 72.5, round to 73, and 73 is converted.
void AnalyticProvider::average(core::TestPart section)
{
    const bool listening = section == core::TestPart::listening;
    const int averageCorrect = nearest(listening ? calculateListeningScore() : calculateReadingScore());
    (listening ? listeningAverage : readingAverage) = averageCorrect;
    (listening ? listeningScore : readingScore) = scaledScore(section, averageCorrect);
    for (const auto &part : core::toeicParts(section)) {
        const auto i = std::size_t(part.number - 1);
        partAverages[i] = nearest(mean(partCounts[i]));
    }
}

void AnalyticProvider::computeFrom(const QList<core::FinishQuizModel> &reading,
                                   const QList<core::FinishQuizModel> &listening)
{
    reset();
    walk(core::TestPart::reading, reading);
    walk(core::TestPart::listening, listening);
    // A section without records keeps the zeros from `reset`. Records that hold no attempts do get
    // here and raise the error for an empty average.
    if (!listening.isEmpty())
        average(core::TestPart::listening);
    if (!reading.isEmpty())
        average(core::TestPart::reading);
}

// Flattens both trends into one list, Listening first, because the matching answers by position.
void AnalyticProvider::markExamAttempts(const std::vector<core::FinishedExam> &exams)
{
    std::vector<core::RecordedAttempt> attempts;
    for (const auto *trend : {&listeningTrend, &readingTrend}) {
        const auto section = trend == &listeningTrend ? core::TestPart::listening : core::TestPart::reading;
        for (const auto &point : *trend)
            attempts.push_back({section, point.testId, point.timestamp, point.correct});
    }
    const std::vector<bool> marked = core::examAttempts(attempts, exams);
    std::size_t i = 0;
    // Has to visit the trends in the same order as the loop that built `attempts`, or the flags
    // land on the wrong points.
    for (auto *trend : {&listeningTrend, &readingTrend}) {
        for (auto &point : *trend)
            point.fromExam = marked[i++];
    }
}

QCoro::Task<QList<core::FinishQuizModel>> AnalyticProvider::getDataForAnalyticDashBoard()
{
    // The provider may be destroyed during any of the awaits below, so it is checked again before
    // its members are touched.
    QPointer<AnalyticProvider> self(this);
    auto &records = Providers::get<RecordAnswerProvider>();
    const QList<core::FinishQuizModel> reading = co_await records.getQuizAnswerFromCloud(QStringLiteral("Reading"));
    const QList<core::FinishQuizModel> listening = co_await records.getQuizAnswerFromCloud(QStringLiteral("Listening"));
    if (!self)
        co_return reading;
    self->computeFrom(reading, listening);
    const QString userId = (co_await core::PreferencesStore::getString(core::PrefKeys::userId)).value_or(QString());
    const core::ExamBook exams = co_await core::ExamStore::read(userId);
    if (self)
        self->markExamAttempts(exams.finished);
    co_return reading;
}

} // namespace quintavel::state
