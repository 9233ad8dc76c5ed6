#pragma once

// One submitted attempt of a test or quiz, kept whole so that a failed save can be sent
// again, and the one way such an attempt is sent.

#include "core/TestPart.h"
#include "core/models/JsonFields.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace quintavel::state {

class TestAndQuizProvider;

struct AnswerAttempt {
    bool practiceOnly = false; // a drill of mistakes: kept on this computer only, never sent
    bool quizFromTest = false;
    core::Json answers;
    core::Json scores;
    QString part;      // answer records: "Listening", "Reading" or the quiz part without blanks
    QString quizTitle; // quiz cut from a test
    core::Json timeUse;
    // The test the record is filed under; none files it under the stored `testId`, as
    // the single tests do. An exam names it: its two sections are two tests.
    std::optional<QString> testId;

    // The attempt `test` holds for `section` (Listening, else Reading), by its action type.
    static AnswerAttempt fromTestState(const TestAndQuizProvider &test, core::TestPart section);
};

// Sends `attempt` ("success" or "fail"). A practice-only attempt is not sent ("success").
QCoro::Task<QString> sendAttempt(AnswerAttempt attempt);

} // namespace quintavel::state
