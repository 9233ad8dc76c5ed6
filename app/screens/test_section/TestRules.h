#pragma once

namespace quintavel::screens {

// How a test page is sat: as practice (the learner starts, pauses, replays and paces
// it), or under exam rules (a full exam: the recording plays once through, the Reading
// clock runs from the start and ends the exam at zero).
enum class TestRules { practice, exam };

} // namespace quintavel::screens
