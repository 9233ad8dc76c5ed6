/*
 * Turns a section's number right into a scaled score and CEFR level; the score-list overload
 * totals the list first and hands the number to the other.
 */
#include "core/exam/ExamScore.h"

#include "core/ScoreConversion.h"

namespace quintavel::core {

SectionScore sectionScore(TestPart section, int correct)
{
    const QString scaled = section == TestPart::listening ? convertListeningScore(correct) : convertReadingScore(correct);
    SectionScore score;
    score.correct = correct;
    score.scaled = scaled.toInt(); // the tables hold whole numbers only
    // Needs the scaled score, so it comes after that is set.
    score.level = cefrLevel(section, score.scaled);
    return score;
}

std::optional<SectionScore> sectionScore(TestPart section, const nlohmann::ordered_json &scores)
{
    const auto correct = calculateTotalCorrect(scores);
    if (!correct)
        return std::nullopt;
    return sectionScore(section, *correct);
}

} // namespace quintavel::core
