#pragma once

#include <QString>

// What the kill test and its learner agree on: the test's title, its size, the right
// choice of each question, and the sittings the learner answers in.
namespace kill_learner {

inline const QString kTestTitle = QStringLiteral("Kill Test Reading 1");
constexpr int kQuestions = 100;
// 1-based, spread over A-D.
constexpr int correctChoice(int question) { return (question * 7) % 4 + 1; }

// A single test (its snapshot under `testCache`), or a full exam in its Listening or its
// Reading (the exam in progress under `fullExams`, for kLearner).
enum class Sitting { test, listeningExam, readingExam };
inline const QString kLearner = QStringLiteral("kill-learner-01");
inline const QString kExamListeningTitle = QStringLiteral("Kill Test Listening 1");

inline QString sittingName(Sitting sitting)
{
    switch (sitting) {
    case Sitting::listeningExam:
        return QStringLiteral("listening-exam");
    case Sitting::readingExam:
        return QStringLiteral("reading-exam");
    case Sitting::test:
        break;
    }
    return QStringLiteral("test");
}

} // namespace kill_learner
