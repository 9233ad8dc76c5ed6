// The FSRS-6 scheduler: the learning steps and the memory model on a few cards whose
// outcome is known, the seeded interval spread, and thousands of random reviews scheduled
// the same by ts-fsrs, an independent implementation run under Node.
#include "core/review/FsrsScheduler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <climits>
#include <cmath>

using namespace quintavel::core::review;

namespace {

constexpr qint64 kMinute = FsrsScheduler::minuteMs;
constexpr qint64 kDay = FsrsScheduler::dayMs;
// 14 November 2023, 22:13:20 UTC: late in a UTC day, so a few hours cross midnight.
constexpr qint64 kStart = 1700000000000;

FsrsParameters exact()
{
    FsrsParameters p;
    p.spread = false;
    return p;
}

struct StepCase {
    const char *name;
    std::vector<Grade> grades; // each given when the card falls due
    CardState state;
    qint64 waitMs;             // from the last review to the new due time
};

TEST(FsrsScheduler, LearningAndRelearningStepsThenDays)
{
    const FsrsScheduler scheduler(exact());
    const StepCase cases[] = {
        {"new, again", {Grade::Again}, CardState::Learning, 1 * kMinute},
        {"new, hard", {Grade::Hard}, CardState::Learning, 6 * kMinute}, // halfway between 1 and 10
        {"new, good", {Grade::Good}, CardState::Learning, 10 * kMinute},
        {"again, good: the second step, not days", {Grade::Again, Grade::Good}, CardState::Learning, 10 * kMinute},
        {"hard, good: the second step", {Grade::Hard, Grade::Good}, CardState::Learning, 10 * kMinute},
        {"again, again, good, good: one step at a time", {Grade::Again, Grade::Again, Grade::Good, Grade::Good},
         CardState::Review, 1 * kDay},
        {"new, easy: days at once", {Grade::Easy}, CardState::Review, 8 * kDay}, // w3 = 8.2956
        {"good, good: graduates", {Grade::Good, Grade::Good}, CardState::Review, 2 * kDay},
        {"again in review: the relearning step", {Grade::Easy, Grade::Again}, CardState::Relearning, 10 * kMinute},
        {"relearning, good: back to days", {Grade::Easy, Grade::Again, Grade::Good}, CardState::Review, 1 * kDay},
    };
    for (const StepCase &c : cases) {
        CardMemory card;
        qint64 now = kStart;
        for (const Grade grade : c.grades) {
            card = scheduler.review(card, now, grade).card;
            now = card.due;
        }
        EXPECT_EQ(card.state, c.state) << c.name;
        EXPECT_EQ(card.due - card.lastReview, c.waitMs) << c.name;
    }
}

TEST(FsrsScheduler, MemoryModelAtKnownPoints)
{
    const FsrsScheduler scheduler(exact());
    // The curve passes 90 % at t = S for any stability, and falls with time.
    for (const double s : {0.5, 3.0, 40.0, 900.0}) {
        EXPECT_NEAR(scheduler.retrievability(s, s), 0.9, 1e-12) << s;
        EXPECT_GT(scheduler.retrievability(s / 2, s), scheduler.retrievability(s, s));
        EXPECT_DOUBLE_EQ(scheduler.retrievability(0, s), 1.0);
    }
    // First grades: stability w0..w3, difficulty w4 - e^(w5 (G-1)) + 1.
    const auto &w = FsrsParameters::defaultWeights;
    for (const Grade g : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        const int i = int(g);
        EXPECT_DOUBLE_EQ(scheduler.initialStability(g), w[std::size_t(i - 1)]);
        EXPECT_DOUBLE_EQ(scheduler.initialDifficulty(g), w[4] - std::exp(w[5] * (i - 1)) + 1);
    }
    // Difficulty moves with the grade, stays in [1, 10], and reverts towards a first Easy.
    EXPECT_GT(scheduler.nextDifficulty(5, Grade::Again), 5);
    EXPECT_LT(scheduler.nextDifficulty(5, Grade::Easy), 5);
    EXPECT_LE(scheduler.nextDifficulty(10, Grade::Again), 10);
    EXPECT_GE(scheduler.nextDifficulty(1, Grade::Easy), 1);
    // Recall grows stability more the less likely the recall was; forgetting shrinks it.
    EXPECT_GT(scheduler.recallStability(5, 10, 0.7, Grade::Good), scheduler.recallStability(5, 10, 0.95, Grade::Good));
    EXPECT_GT(scheduler.recallStability(5, 10, 0.9, Grade::Easy), scheduler.recallStability(5, 10, 0.9, Grade::Good));
    EXPECT_LT(scheduler.forgetStability(5, 10, 0.9), 10);
    // A same-day pass never lowers stability; a same-day Again does.
    EXPECT_GE(scheduler.shortTermStability(3, Grade::Good), 3);
    EXPECT_LT(scheduler.shortTermStability(3, Grade::Again), 3);
}

TEST(FsrsScheduler, TheSpreadCoversThePublishedRangeAndNoMore)
{
    const FsrsScheduler spread{FsrsParameters{}};
    const FsrsScheduler exactScheduler(exact());
    // Each interval's range: the interval plus or minus 1 day, 15 % of the part between
    // 2.5 and 7 days, 10 % of the part between 7 and 20 and 5 % of the part beyond,
    // rounded, never under 2 days nor before the day after the days already elapsed.
    const struct {
        double stability; // whose rounded interval is `days` at 90 % retention
        int elapsed;
        int days, low, high;
    } cases[] = {
        {2.4, 0, 2, 2, 2},        // under 2.5 days: no spread
        {3.0, 0, 3, 2, 4},        // delta 1.075
        {10.0, 0, 10, 8, 12},     // delta 1.975
        {60.0, 0, 60, 55, 65},    // delta 4.975
        {400.0, 0, 400, 378, 422}, // delta 21.975
        {60.0, 58, 60, 59, 65},   // not before the day after the 58 days elapsed
    };
    for (const auto &c : cases) {
        ASSERT_EQ(exactScheduler.interval(c.stability, c.elapsed, nullptr), c.days) << c.stability;
        int low = INT_MAX;
        int high = INT_MIN;
        for (quint64 seed = 0; seed < 4000; ++seed) {
            const int days = spread.interval(c.stability, c.elapsed, &seed);
            ASSERT_EQ(days, spread.interval(c.stability, c.elapsed, &seed)) << "the same seed, the same interval";
            low = std::min(low, days);
            high = std::max(high, days);
        }
        EXPECT_EQ(low, c.low) << c.days << " days";
        EXPECT_EQ(high, c.high) << c.days << " days";
    }
}

TEST(FsrsScheduler, StabilityFollowsTheDaysSinceTheLastReviewNotTheState)
{
    const FsrsScheduler scheduler(exact());
    const CardMemory learning = scheduler.review(CardMemory{}, kStart, Grade::Good).card;
    ASSERT_EQ(learning.state, CardState::Learning);
    // Good three days later: the long-term model (the published figures: S 13.83, 14 days).
    const ReviewOutcome late = scheduler.review(learning, kStart + 3 * kDay, Grade::Good);
    EXPECT_NEAR(late.card.stability, 13.8269, 1e-4);
    EXPECT_EQ(late.card.state, CardState::Review);
    EXPECT_EQ(late.scheduledDays, 14);
    // The same grade on the day of the last review: the short-term model.
    const ReviewOutcome soon = scheduler.review(learning, kStart + 10 * kMinute, Grade::Good);
    EXPECT_DOUBLE_EQ(soon.card.stability, scheduler.shortTermStability(learning.stability, Grade::Good));
    // A card in review looked at again the same day: short-term too, and Hard never lowers it.
    const CardMemory review = scheduler.review(learning, kStart + 3 * kDay, Grade::Good).card;
    const CardMemory again = scheduler.review(review, review.lastReview + kMinute, Grade::Hard).card;
    EXPECT_DOUBLE_EQ(again.stability, scheduler.shortTermStability(review.stability, Grade::Hard));
    EXPECT_GE(again.stability, review.stability);
}

// -- the cross-check -----------------------------------------------------------------

struct Review {
    qint64 at;
    Grade grade;
};

struct Coverage {
    int againInReview = 0;
    int sameDay = 0;    // a second review on the same UTC day, the card past learning
    int longGaps = 0;   // more than 100 days after the card fell due
    int early = 0;      // before the card fell due
    int learningLater = 0;   // a card in learning reviewed on a later day
    int relearningLater = 0; // a card in relearning reviewed on a later day
};

// Random reviews of one card: grades weighted as learners grade, each given at the due
// time, a few minutes after it, early, soon after the last review, a few days after a
// short step, or after a gap of up to a year.
std::vector<Review> randomSequence(QRandomGenerator &random, const FsrsScheduler &scheduler, Coverage &coverage)
{
    std::vector<Review> reviews;
    CardMemory card;
    qint64 now = kStart + qint64(random.bounded(0, 365)) * kDay + qint64(random.bounded(0, 1440)) * kMinute;
    const int length = random.bounded(5, 40);
    for (int i = 0; i < length; ++i) {
        const int roll = random.bounded(100);
        const Grade grade = roll < 15 ? Grade::Again : roll < 30 ? Grade::Hard : roll < 85 ? Grade::Good : Grade::Easy;
        if (i > 0) {
            const int when = random.bounded(100);
            const bool stepping = card.state == CardState::Learning || card.state == CardState::Relearning;
            if (when < 15) {
                now = card.lastReview + qint64(random.bounded(1, 120)) * kMinute; // looked at again soon
            } else if (stepping && when < 40) {
                // A short step left for days: the sitting ended, the learner came back later.
                now = card.lastReview + qint64(random.bounded(1, 8)) * kDay + qint64(random.bounded(0, 1440)) * kMinute;
            } else if (when < 45) {
                now = card.due;
            } else if (when < 65) {
                now = card.due + qint64(random.bounded(1, 600)) * kMinute;
            } else if (when < 85) {
                now = std::max(now + kMinute, card.due - qint64(random.bounded(1, 360)) * kMinute);
                ++coverage.early;
            } else {
                now = card.due + qint64(random.bounded(1, 400)) * kDay + qint64(random.bounded(0, 1440)) * kMinute;
                coverage.longGaps += now - card.due > 100 * kDay;
            }
            if (card.state == CardState::Review && FsrsScheduler::daysBetween(card.lastReview, now) == 0)
                ++coverage.sameDay;
            if (card.state == CardState::Review && grade == Grade::Again)
                ++coverage.againInReview;
            if (stepping && FsrsScheduler::daysBetween(card.lastReview, now) > 0)
                ++(card.state == CardState::Learning ? coverage.learningLater : coverage.relearningLater);
        }
        reviews.push_back({now, grade});
        card = scheduler.review(card, now, grade).card;
    }
    return reviews;
}

QString nodeProgram()
{
    for (const char *name : {"node", "nodejs"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool closeEnough(double ours, double theirs)
{
    return std::abs(ours - theirs) <= 1e-6 * std::abs(theirs);
}

TEST(FsrsScheduler, SchedulesRandomReviewsAsTsFsrsDoes)
{
    const QString reference = QStringLiteral(QUINTAVEL_SOURCE_DIR "/tests/unit/fsrs/reference");
    const QString node = nodeProgram();
    ASSERT_FALSE(node.isEmpty()) << "Node.js is not installed: run scripts/setup";
    QFile installed(reference + QStringLiteral("/node_modules/ts-fsrs/package.json"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly))
        << "ts-fsrs is not installed in " << reference.toStdString() << ": run scripts/setup";
    // 5.3.1 on walks the learning steps one at a time; the version pinned in package.json.
    const std::string version = nlohmann::json::parse(installed.readAll().toStdString()).value("version", "");
    ASSERT_EQ(version.rfind("5.4.", 0), 0u) << "ts-fsrs " << version << " installed: run scripts/setup";

    const FsrsScheduler scheduler(exact());
    QRandomGenerator random(20261216);
    Coverage coverage;
    std::vector<std::vector<Review>> sequences;
    nlohmann::json input = {{"sequences", nlohmann::json::array()}};
    for (int s = 0; s < 300; ++s) {
        sequences.push_back(randomSequence(random, scheduler, coverage));
        nlohmann::json reviews = nlohmann::json::array();
        for (const Review &r : sequences.back())
            reviews.push_back({{"at", r.at}, {"grade", int(r.grade)}});
        input["sequences"].push_back({{"start", sequences.back().front().at}, {"reviews", reviews}});
    }
    // The generator reaches the cases that matter.
    EXPECT_GT(coverage.againInReview, 50);
    EXPECT_GT(coverage.sameDay, 50);
    EXPECT_GT(coverage.longGaps, 50);
    EXPECT_GT(coverage.early, 50);
    EXPECT_GT(coverage.learningLater, 50);
    EXPECT_GT(coverage.relearningLater, 50);

    QProcess process;
    process.setWorkingDirectory(reference);
    process.start(node, {QStringLiteral("schedule.js")});
    ASSERT_TRUE(process.waitForStarted(60000));
    process.write(QByteArray::fromStdString(input.dump()));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(300000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const auto output = nlohmann::json::parse(process.readAllStandardOutput().toStdString());
    ASSERT_EQ(output.size(), sequences.size());

    int compared = 0;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        CardMemory card;
        ASSERT_EQ(output[s].size(), sequences[s].size());
        for (std::size_t i = 0; i < sequences[s].size(); ++i) {
            const Review &r = sequences[s][i];
            const ReviewOutcome ours = scheduler.review(card, r.at, r.grade);
            card = ours.card;
            const auto &theirs = output[s][i];
            const std::string where = "sequence " + std::to_string(s) + ", review " + std::to_string(i);
            ASSERT_EQ(int(card.state), theirs["state"].get<int>()) << where;
            ASSERT_TRUE(closeEnough(card.stability, theirs["stability"])) << where << ": stability " << card.stability
                                                                         << " against " << theirs["stability"];
            ASSERT_TRUE(closeEnough(card.difficulty, theirs["difficulty"]))
                << where << ": difficulty " << card.difficulty << " against " << theirs["difficulty"];
            ASSERT_EQ(card.due, theirs["due"].get<qint64>()) << where;
            ASSERT_EQ(ours.scheduledDays, theirs["scheduledDays"].get<int>()) << where;
            ASSERT_EQ(ours.elapsedDays, theirs["elapsedDays"].get<int>()) << where;
            ASSERT_EQ(card.reps, theirs["reps"].get<int>()) << where;
            ASSERT_EQ(card.lapses, theirs["lapses"].get<int>()) << where;
            ASSERT_EQ(card.step, theirs["step"].get<int>()) << where;
            ++compared;
        }
    }
    std::printf("%d reviews in %zu sequences agree with ts-fsrs\n", compared, sequences.size());
}

} // namespace
