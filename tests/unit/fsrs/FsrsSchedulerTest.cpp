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

TEST(FsrsScheduler, TheSpreadIsSeededAndKeepsToItsRange)
{
    const FsrsScheduler spread{FsrsParameters{}};
    const FsrsScheduler exactScheduler(exact());
    for (const double stability : {1.2, 2.4, 3.0, 10.0, 60.0, 400.0}) {
        const int plain = exactScheduler.interval(stability, 0, nullptr);
        QSet<int> seen;
        for (quint64 seed = 0; seed < 200; ++seed) {
            const int days = spread.interval(stability, 0, &seed);
            EXPECT_EQ(days, spread.interval(stability, 0, &seed)) << "the same seed, the same interval";
            if (plain < 3) {
                EXPECT_EQ(days, plain) << "no spread under three days";
            } else {
                EXPECT_LE(std::abs(days - plain), std::max(2, int(std::ceil(plain * 0.1)) + 1)) << stability;
                EXPECT_GE(days, 2);
            }
            seen.insert(days);
        }
        if (plain >= 3) {
            EXPECT_GT(seen.size(), 1) << "the spread never moved an interval of " << plain << " days";
        }
    }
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
};

// Random reviews of one card: grades weighted as learners grade, each given at the due
// time, a few minutes after it, early, soon after the last review, or after a gap of up
// to a year.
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
            if (when < 15) {
                now = card.lastReview + qint64(random.bounded(1, 120)) * kMinute; // looked at again soon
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
    ASSERT_TRUE(QFile::exists(reference + QStringLiteral("/node_modules/ts-fsrs/package.json")))
        << "ts-fsrs is not installed in " << reference.toStdString() << ": run scripts/setup";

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
