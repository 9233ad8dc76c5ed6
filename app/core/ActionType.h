#pragma once

namespace quintavel::core {

// What the running set of pages is: a full test, a quiz of the quiz catalogue, a quiz
// cut out of a full test, or a drill of the learner's mistakes (practice only: nothing of
// it is saved on the server).
enum class ActionType { notSelect, test, normalQuiz, quizFromTest, mistakeDrill };

} // namespace quintavel::core
