#pragma once

namespace quintavel::core {

// What the running set of pages is: a full test, a quiz of the quiz catalogue, or a
// quiz cut out of a full test.
enum class ActionType { notSelect, test, normalQuiz, quizFromTest };

} // namespace quintavel::core
