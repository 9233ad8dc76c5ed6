/*
 * Works out a card's new memory and next due time from the grade just given. review() is the
 * entry: it counts the days since the last review, estimates recall, and derives stability and
 * difficulty through nextMemory(). Cards outside the Review state, and Review cards graded Again,
 * then go through applySteps(), which sets a wait in minutes or graduates the card; other grades
 * get whole-day intervals. Results depend only on the arguments and the parameters fixed at
 * construction, so equal inputs and seed give equal outcomes.
 */
#include "core/review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

namespace quintavel::core::review {

namespace {

// NaN passes through both comparisons, which is why withinBounds tests for it first.
double clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

// Rounds halves up, as the published implementations do.
long long roundHalfUp(double value) { return static_cast<long long>(std::floor(value + 0.5)); }

int gradeValue(Grade grade) { return static_cast<int>(grade); }

// A uniform number in [0, 1) from a seed (SplitMix64): the same seed, the same spread.
double uniform(quint64 seed)
{
    quint64 z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return double(z >> 11) * 0x1.0p-53;
}

// C++ division truncates towards zero; this rounds down, so -1 ms falls in day -1, not day 0.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

FsrsScheduler::FsrsScheduler(FsrsParameters parameters) : m_p(std::move(parameters))
{
    // Order matters: the factor needs the decay, and the modifier needs both. At a desired
    // retention of 0.9 the modifier is 1, so the interval in days equals the stability.
    m_decay = -m_p.w[20];
    m_factor = std::pow(0.9, 1.0 / m_decay) - 1.0;
    m_intervalModifier = (std::pow(m_p.desiredRetention, 1.0 / m_decay) - 1.0) / m_factor;
}

// review() does not call this itself. NaN falls back to the lowest stability and the highest
// difficulty, which brings the card back soon.
CardMemory FsrsScheduler::withinBounds(CardMemory card)
{
    const auto bounded = [](double value, double low, double high, double otherwise) {
        return std::isnan(value) ? otherwise : clamp(value, low, high);
    };
    // A new card's memory is not read: its first grade sets it.
    if (card.state != CardState::New) {
        card.stability = bounded(card.stability, minStability, maxStability, minStability);
        card.difficulty = bounded(card.difficulty, 1.0, 10.0, 10.0);
    }
    // A step past the last one graduates the card; a negative one is the first.
    card.step = std::clamp(card.step, 0, 1000);
    card.reps = std::max(0, card.reps);
    card.lapses = std::max(0, card.lapses);
    card.scheduledDays = std::clamp(card.scheduledDays, 0, 36500);
    card.lastReview = std::max<qint64>(0, card.lastReview);
    return card;
}

// Counts midnights crossed, not 24-hour spans: 23:59 to 00:01 is one day.
int FsrsScheduler::daysBetween(qint64 from, qint64 to) { return int(floorDiv(to, dayMs) - floorDiv(from, dayMs)); }

double FsrsScheduler::retrievability(double elapsedDays, double stability) const
{
    // Gives 1 at zero days and 0.9 when the elapsed days equal the stability.
    return std::pow(1.0 + m_factor * elapsedDays / stability, m_decay);
}

double FsrsScheduler::initialStability(Grade grade) const { return std::max(m_p.w[gradeValue(grade) - 1], 0.1); }

double FsrsScheduler::initialDifficulty(Grade grade) const
{
    // Left unclamped: with the default weights Easy gives about -4.77, which nextDifficulty uses
    // as its target. nextMemory clamps it for a new card.
    return m_p.w[4] - std::exp((gradeValue(grade) - 1) * m_p.w[5]) + 1.0;
}

double FsrsScheduler::nextDifficulty(double difficulty, Grade grade) const
{
    // Good gives zero, lower grades a rise, Easy a fall. By default, Again at difficulty 5 adds
    // 6.0388 * 5 / 9, about 3.35, before the reversion.
    const double delta = -m_p.w[6] * (gradeValue(grade) - 3);
    // Linear damping: the harder a card already is, the less a grade moves it.
    const double moved = difficulty + delta * (10.0 - difficulty) / 9.0;
    // Mean reversion towards the difficulty of a first "Easy".
    const double reverted = m_p.w[7] * initialDifficulty(Grade::Easy) + (1.0 - m_p.w[7]) * moved;
    return clamp(reverted, 1.0, 10.0);
}

double FsrsScheduler::recallStability(double difficulty, double stability, double retrievability, Grade grade) const
{
    const double hardPenalty = grade == Grade::Hard ? m_p.w[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? m_p.w[16] : 1.0;
    // Growth is zero at a retrievability of 1 and rises as recall becomes less likely; high
    // difficulty and high stability both shrink it.
    const double growth = std::exp(m_p.w[8]) * (11.0 - difficulty) * std::pow(stability, -m_p.w[9])
                          * (std::exp((1.0 - retrievability) * m_p.w[10]) - 1.0) * hardPenalty * easyBonus;
    return clamp(stability * (1.0 + growth), minStability, maxStability);
}

double FsrsScheduler::forgetStability(double difficulty, double stability, double retrievability) const
{
    const double value = m_p.w[11] * std::pow(difficulty, -m_p.w[12]) * (std::pow(stability + 1.0, m_p.w[13]) - 1.0)
                         * std::exp((1.0 - retrievability) * m_p.w[14]);
    return clamp(value, minStability, maxStability);
}

double FsrsScheduler::shortTermStability(double stability, Grade grade) const
{
    // With default weights, Good at stability 2.3065 gives about 0.995, which the mask below
    // raises to 1.
    const double increase =
        std::pow(stability, -m_p.w[19]) * std::exp(m_p.w[17] * (gradeValue(grade) - 3 + m_p.w[18]));
    // A pass on the same day, Hard included, never lowers stability.
    const double masked = gradeValue(grade) >= 2 ? std::max(increase, 1.0) : increase;
    return clamp(stability * masked, minStability, maxStability);
}

FsrsScheduler::Memory FsrsScheduler::nextMemory(const CardMemory &card, int elapsedDays, Grade grade,
                                                double retrievability) const
{
    if (card.state == CardState::New)
        return {initialStability(grade), clamp(initialDifficulty(grade), 1.0, 10.0)};
    // The stability formulas below take the card's old difficulty, not this new one.
    Memory next{0, nextDifficulty(card.difficulty, grade)};
    if (elapsedDays == 0) {
        // Reviewed again on the day of the last review: the short-term model, whatever
        // the card's state.
        next.stability = shortTermStability(card.stability, grade);
    } else if (grade == Grade::Again) {
        // Forgotten: stability falls to the forget curve, or lower still to what a
        // same-day failure would leave.
        const double floor = card.stability / std::exp(m_p.w[17] * m_p.w[18]);
        // The forget curve is the upper bound here, so the smaller value wins, though not below
        // minStability.
        next.stability =
            clamp(floor, minStability, forgetStability(card.difficulty, card.stability, retrievability));
    } else {
        next.stability = recallStability(card.difficulty, card.stability, retrievability, grade);
    }
    return next;
}

int FsrsScheduler::interval(double stability, int elapsedDays, const quint64 *spreadSeed) const
{
    const double days =
        std::min<double>(std::max<long long>(1, roundHalfUp(stability * m_intervalModifier)), m_p.maximumInterval);
    if (!m_p.spread || !spreadSeed || days < 2.5)
        return int(roundHalfUp(days));
    // The spread widens with the interval: 15 % of the part between 2.5 and 7 days,
    // 10 % up to 20 days, 5 % beyond, plus one day.
    struct Range {
        double start, end, factor;
    };
    static constexpr Range ranges[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e300, 0.05}};
    // For 10 days: 1 + 0.15 * 4.5 + 0.1 * 3 = 1.975, so the range is 8 to 12.
    double delta = 1.0;
    for (const Range &range : ranges)
        delta += range.factor * std::max(std::min(days, range.end) - range.start, 0.0);
    long long low = std::max<long long>(2, roundHalfUp(days - delta));
    const long long high = std::min<long long>(roundHalfUp(days + delta), m_p.maximumInterval);
    // An interval longer than the wait just completed must stay longer after the spread: with 9
    // days elapsed, low becomes 10.
    if (days > elapsedDays)
        low = std::max<long long>(low, elapsedDays + 1);
    low = std::min(low, high);
    // Adding 1 makes both ends reachable: for 8 to 12, a draw of 0.5 gives 10.5, hence 10.
    return int(std::floor(uniform(*spreadSeed) * double(high - low + 1) + double(low)));
}

FsrsScheduler::Step FsrsScheduler::learningStep(CardState state, int step, Grade grade) const
{
    const std::vector<int> &steps =
        state == CardState::Relearning || state == CardState::Review ? m_p.relearningSteps : m_p.learningSteps;
    const int count = int(steps.size());
    // No steps, or a position past the end of the list, graduates the card whatever the grade.
    if (count == 0 || step >= count)
        return {};
    if (state == CardState::Review)
        return grade == Grade::Again ? Step{steps[std::size_t(std::max(0, step))], 0} : Step{};
    switch (grade) {
    case Grade::Again:
        return {steps[0], 0};
    case Grade::Hard:
        // Hard stays on its step, but the wait comes from the first two steps: {1, 10} gives 5.5,
        // rounded to 6; a lone 10 gives 15.
        return {int(count == 1 ? roundHalfUp(steps[0] * 1.5) : roundHalfUp((steps[0] + steps[1]) / 2.0)), step};
    case Grade::Good:
        if (step + 1 < count && steps[std::size_t(step + 1)] > 0)
            return {steps[std::size_t(step + 1)], step + 1};
        return {};
    case Grade::Easy:
        return {};
    }
    return {};
}

void FsrsScheduler::applySteps(CardMemory &next, const CardMemory &before, Grade grade, CardState stepState,
                               qint64 now, int elapsedDays, quint64 seed) const
{
    // The steps are walked one at a time from the step the card is on.
    const Step step = learningStep(before.state, before.step, grade);
    const int minutes = std::max(0, step.minutes);
    // Waits under a day keep the card in its step state, with no scheduled days.
    if (minutes > 0 && minutes < 1440) {
        next.step = step.next;
        next.scheduledDays = 0;
        next.state = stepState;
        next.due = now + minutes * minuteMs;
        return;
    }
    next.state = CardState::Review;
    // A step of a day or more is used as given, without spread: 2880 minutes schedules 2 days.
    if (minutes >= 1440) {
        next.step = step.next;
        next.due = now + minutes * minuteMs;
        next.scheduledDays = minutes / 1440;
        return;
    }
    next.step = 0;
    // Reads the new stability, so the caller must have stored it in `next` beforehand.
    next.scheduledDays = interval(next.stability, elapsedDays, &seed);
    next.due = now + next.scheduledDays * dayMs;
}

ReviewOutcome FsrsScheduler::review(const CardMemory &card, qint64 now, Grade grade, quint64 spreadSeed) const
{
    // A clock set back gives a negative count, which is treated as the same day.
    const int elapsed =
        card.state != CardState::New && card.lastReview > 0 ? std::max(0, daysBetween(card.lastReview, now)) : 0;
    // A new card's default stability is 0, which would make the formula divide by zero.
    const double r = card.state == CardState::New ? 1.0 : retrievability(elapsed, card.stability);
    CardMemory next = card;
    next.lastReview = now;
    next.reps = card.reps + 1;
    // Computes from the untouched `card`, so results do not compound on `next`.
    const auto remember = [&](Grade g) {
        const Memory m = nextMemory(card, elapsed, g, r);
        next.stability = m.stability;
        next.difficulty = m.difficulty;
    };

    if (card.state != CardState::Review) {
        remember(grade);
        applySteps(next, card, grade, card.state == CardState::New ? CardState::Learning : card.state, now, elapsed,
                   spreadSeed);
    } else if (grade == Grade::Again) {
        remember(grade);
        // Only a failed Review card counts as a lapse; failing again while relearning does not.
        next.lapses = card.lapses + 1;
        applySteps(next, card, grade, CardState::Relearning, now, elapsed, spreadSeed);
    } else {
        // Hard, Good and Easy keep their order: each at least a day past the one before.
        const auto days = [&](Grade g) { return interval(nextMemory(card, elapsed, g, r).stability, elapsed, &spreadSeed); };
        // If Hard, Good and Easy all come to 5 days, they become 5, 6 and 7. All three draw on the
        // same seed, so the choice of grade does not change the draw.
        const int hardDays = std::min(days(Grade::Hard), days(Grade::Good));
        const int goodDays = std::max(days(Grade::Good), hardDays + 1);
        const int easyDays = std::max(days(Grade::Easy), goodDays + 1);
        remember(grade);
        next.state = CardState::Review;
        next.step = 0;
        next.scheduledDays = grade == Grade::Hard ? hardDays : grade == Grade::Good ? goodDays : easyDays;
        next.due = now + next.scheduledDays * dayMs;
    }
    return {next, elapsed, next.scheduledDays};
}

} // namespace quintavel::core::review
