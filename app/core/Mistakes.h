#pragma once

// The mistake notebook's rules: which questions of a learner's full-test records are
// still wrong, and which of those the learner has since drilled right (mastery marks).

#include "core/TestPart.h"
#include "core/models/AnswerRecordModel.h"

#include <QList>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace quintavel::core {

// One question whose latest answer in the learner's records of a test was wrong.
struct Mistake {
    QString testId;
    TestPart section = TestPart::notSelect;
    QString title;        // "Question N"
    int number = 0;
    int part = 0;         // TOEIC part, 1 to 7
    int chosenIndex = 0;  // the learner's choice, 1-based (A = 1); 0 when the record has none
    QString attemptStamp; // "timestamp" of the attempt that holds this answer
};

// One learner's marks: (test id, question title) -> the stamp of the attempt whose wrong
// answer was later drilled right.
using MasteryMarks = std::map<std::pair<QString, QString>, QString>;

class MistakeRules {
public:
    // The questions of one test whose latest answer was wrong. The attempts are taken in
    // the order they were saved: by their timestamps when every one is a number, else in
    // record order. An unanswered question has no answer and is no mistake; a question
    // answered wrong and left unanswered later stays wrong.
    static std::vector<Mistake> latestWrong(const QString &testId, TestPart section,
                                            const std::vector<AnswerRecordModel> &attempts);

    // True when a mark made for the attempt `markStamp` still covers a wrong answer of
    // the attempt `attemptStamp`: that attempt, or an earlier one. A later wrong attempt
    // brings the question back.
    static bool covers(const QString &markStamp, const QString &attemptStamp);

    // The mistakes no mark covers, by part, the most recent attempt first, then by test
    // and question number.
    static std::vector<Mistake> open(std::vector<Mistake> mistakes, const MasteryMarks &marks);

    // Questions mastered so far: the marks that no later wrong attempt has brought back.
    static int masteredCount(const std::vector<Mistake> &mistakes, const MasteryMarks &marks);

    // "A" to "D" for 1 to 4, "-" otherwise.
    static QString letter(int choiceIndex);
};

} // namespace quintavel::core
