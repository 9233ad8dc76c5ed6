#pragma once

// The score of a full exam as the score report reads it: each section's number right,
// its scaled score (0-495) and its CEFR level, and their total out of 990.

#include "core/TestPart.h"
#include "core/exam/CefrLevel.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace quintavel::core {

struct SectionScore {
    int correct = 0;
    int scaled = 0;
    CefrLevel level = CefrLevel::belowA1;

    bool operator==(const SectionScore &) const = default;
};

struct ExamScore {
    SectionScore listening;
    SectionScore reading;
    int total() const { return listening.scaled + reading.scaled; }
};

// The section's score from a score list ({"title", "score"} entries); none when the
// list has no whole-number total.
std::optional<SectionScore> sectionScore(TestPart section, const nlohmann::ordered_json &scores);
// The section's score from its number right (0-100; any other number scales to 0).
SectionScore sectionScore(TestPart section, int correct);

} // namespace quintavel::core
