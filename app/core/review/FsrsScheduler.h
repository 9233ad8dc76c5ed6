#pragma once

// FSRS-6 spaced-repetition scheduling: pure functions of a card's memory (stability,
// difficulty), its state and the time of a review. No widgets, no storage.
//
// Times are milliseconds since 1970 UTC. Days elapsed between reviews count calendar
// days in UTC, as the reference implementations do, so a card's schedule does not depend
// on the time zone of the computer it is reviewed on.

#include <QtGlobal>
#include <array>
#include <vector>

namespace quintavel::core::review {

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Everything the scheduler knows about one card.
struct CardMemory {
    CardState state = CardState::New;
    double stability = 0;
    double difficulty = 0;
    int step = 0;          // index into the learning or relearning steps
    qint64 due = 0;
    qint64 lastReview = 0; // 0: never reviewed
    int reps = 0;
    int lapses = 0;
    int scheduledDays = 0;

    bool operator==(const CardMemory &) const = default;
};

struct FsrsParameters {
    // The published FSRS-6 default weights w0..w20.
    static constexpr std::array<double, 21> defaultWeights{
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

    std::array<double, 21> w = defaultWeights;
    double desiredRetention = 0.9;
    std::vector<int> learningSteps{1, 10}; // minutes
    std::vector<int> relearningSteps{10};  // minutes
    int maximumInterval = 36500;           // days
    // The small random spread on intervals of three days or more, so cards learnt
    // together do not stay due together. Off: intervals are exactly rounded.
    bool spread = true;
};

// What one review does to a card, and what its log row records.
struct ReviewOutcome {
    CardMemory card;
    int elapsedDays = 0;
    int scheduledDays = 0;
};

class FsrsScheduler {
public:
    static constexpr double minStability = 0.001;
    static constexpr double maxStability = 36500;
    static constexpr qint64 minuteMs = 60 * 1000;
    static constexpr qint64 dayMs = 24 * 60 * minuteMs;

    explicit FsrsScheduler(FsrsParameters parameters = {});

    const FsrsParameters &parameters() const { return m_p; }

    // The card after a review graded `grade` at `now`. `spreadSeed` makes the interval
    // spread repeatable (the card's id and review count, say).
    ReviewOutcome review(const CardMemory &card, qint64 now, Grade grade, quint64 spreadSeed = 0) const;

    // Probability of recall after `elapsedDays` at `stability`: R(t,S) = (1 + f*t/S)^(-w20).
    double retrievability(double elapsedDays, double stability) const;

    // The pieces of the model, each as FSRS-6 defines it.
    double initialStability(Grade grade) const;
    double initialDifficulty(Grade grade) const;
    double nextDifficulty(double difficulty, Grade grade) const;
    double recallStability(double difficulty, double stability, double retrievability, Grade grade) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;
    // Same-day reviews: stability scaled by how the card was graded, a pass never
    // lowering it.
    double shortTermStability(double stability, Grade grade) const;
    // Whole days from stability, at least one, spread when `spreadSeed` is given and the
    // spread is on.
    int interval(double stability, int elapsedDays, const quint64 *spreadSeed) const;

    // The card with what it holds brought within what the model can schedule: memory
    // read from a file may have been edited by hand.
    static CardMemory withinBounds(CardMemory card);

    // Calendar days in UTC from `from` to `to`.
    static int daysBetween(qint64 from, qint64 to);

private:
    struct Memory {
        double stability = 0;
        double difficulty = 0;
    };
    // Stability and difficulty after a grade `elapsedDays` after the last review: the
    // first grade's, the short-term model's on the same day, else the long-term model's.
    Memory nextMemory(const CardMemory &card, int elapsedDays, Grade grade, double retrievability) const;
    // The learning-step outcome of a grade: minutes to wait and the step reached, or no
    // step (minutes 0): the card graduates to days.
    struct Step {
        int minutes = 0;
        int next = 0;
    };
    Step learningStep(CardState state, int step, Grade grade) const;
    void applySteps(CardMemory &next, const CardMemory &before, Grade grade, CardState stepState, qint64 now,
                    int elapsedDays, quint64 seed) const;

    FsrsParameters m_p;
    double m_decay;  // -w20
    double m_factor; // 0.9^(1/decay) - 1
    double m_intervalModifier;
};

} // namespace quintavel::core::review
