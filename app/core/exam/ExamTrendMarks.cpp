/*
 * Matches saved exam sections to attempts greedily: exams are taken in list order, listening
 * before reading, and a claimed attempt is out of reach for later sections.
 */
#include "core/exam/ExamTrendMarks.h"

#include <cstdlib>
#include <optional>

namespace quintavel::core {

std::vector<bool> examAttempts(const std::vector<RecordedAttempt> &attempts, const std::vector<FinishedExam> &exams,
                               qint64 windowMs)
{
    std::vector<bool> marked(attempts.size(), false);
    auto claim = [&](TestPart section, const ExamSectionRecord &record) {
        if (!record.savedAt)
            return;
        std::optional<std::size_t> nearest;
        // One past the window, so the strict comparison below still accepts an attempt exactly
        // windowMs away: by default 21600000 passes and 21600001 does not.
        qint64 distance = windowMs + 1;
        for (std::size_t i = 0; i < attempts.size(); ++i) {
            const auto &attempt = attempts[i];
            if (marked[i] || attempt.section != section || attempt.testId != record.testId
                || attempt.correct != record.score.correct)
                continue;
            const qint64 apart = std::llabs(attempt.timestamp - *record.savedAt);
            // Of two equally near attempts the first in the list wins.
            if (apart < distance) {
                distance = apart;
                nearest = i;
            }
        }
        if (nearest)
            marked[*nearest] = true;
    };
    for (const auto &exam : exams) {
        claim(TestPart::listening, exam.listening);
        claim(TestPart::reading, exam.reading);
    }
    return marked;
}

} // namespace quintavel::core
