#pragma once

// Which full-test attempts on the score trend came from a full exam. The server keeps
// no sign of it: an exam's section is known by its test, its number right and the
// moment its save was answered, which lies close to the record's own time.

#include "core/TestPart.h"
#include "core/exam/ExamRecords.h"

#include <QString>
#include <vector>

namespace quintavel::core {

// One attempt as the answer records give it.
struct RecordedAttempt {
    TestPart section = TestPart::listening;
    QString testId;
    qint64 timestamp = 0; // ms since 1970 UTC, the server's
    int correct = 0;
};

// For each saved section of `exams`: the attempt of the same section and test with the
// same number right whose time is nearest the save, if it lies within `windowMs` of it
// (the server's clock is not this computer's). An attempt is claimed once at most.
// Returns one flag per attempt.
std::vector<bool> examAttempts(const std::vector<RecordedAttempt> &attempts, const std::vector<FinishedExam> &exams,
                               qint64 windowMs = 6LL * 60 * 60 * 1000);

} // namespace quintavel::core
