#pragma once

#include <QString>

// What the kill test and its learner agree on: the test's title, its size and the right
// choice of each question.
namespace kill_learner {

inline const QString kTestTitle = QStringLiteral("Kill Test Reading 1");
constexpr int kQuestions = 100;
// 1-based, spread over A-D.
constexpr int correctChoice(int question) { return (question * 7) % 4 + 1; }

} // namespace kill_learner
