#pragma once

// One submitted attempt of a test or quiz, and the one way such an attempt is saved: as a
// write of the outbox.

#include "core/TestPart.h"
#include "core/models/JsonFields.h"
#include "state/Outbox.h"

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

// Keeps `attempt` in the outbox, which sends it; the write's id, or 0 when it could not be
// kept. A practice-only attempt is neither kept nor sent (0).
// `keeping` as the outbox takes it: an attempt that may have been sent before is
// checked against the server first.
QCoro::Task<qint64> keepAttempt(AnswerAttempt attempt, Outbox::Keeping keeping = {});

} // namespace quintavel::state
