#pragma once

// What this computer keeps of a learner's full exams: the exam in progress (enough to
// resume it) and the finished ones (the history), with each section's answer record
// kept whole until the content server has it.

#include "core/TestCache.h"
#include "core/TestPart.h"
#include "core/exam/ExamScore.h"
#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/JsonFields.h"

#include <QString>
#include <optional>
#include <vector>

namespace quintavel::core {

// A section's answer record as the content server is sent it: filed under `testId`
// and `part` ("Listening" or "Reading").
struct ExamAttempt {
    QString testId;
    QString part;
    Json answers = Json::array();
    Json scores = Json::array();
    Json timeUse = Json::object();

    Json toJson() const;
    // Throws JsonReadError on a value of the wrong type.
    static ExamAttempt fromJson(const Json &json);
};

// One section of a finished exam (or of a running exam whose Listening has ended).
struct ExamSectionRecord {
    QString testId;
    QString displayTitle;
    SectionScore score;
    std::optional<qint64> savedAt; // when the server took the record (ms since 1970 UTC); none while unsent
    std::optional<ExamAttempt> attempt; // the record as sent; kept until it is saved and the exam has ended

    bool saved() const { return savedAt.has_value(); }
    Json toJson() const;
    static ExamSectionRecord fromJson(const Json &json, TestPart section);
};

// The exam being sat: its two tests, the section open now and that section's snapshot
// (answers, the recording position, the Reading time left). After Listening has ended
// its record is kept here until the exam ends.
struct ExamProgress {
    ActualTestTitleDataModel listening;
    ActualTestTitleDataModel reading;
    TestPart section = TestPart::listening;
    TestCache progress;
    std::optional<ExamSectionRecord> listeningRecord;
    qint64 startedAt = 0;
    // When the Reading section ends, ms since 1970 UTC; 0 until its clock starts. The time
    // left is read off it, so time asleep or away counts as it would in a test centre.
    qint64 readingDeadline = 0;
    bool leftDuringExam = false; // the learner left the sitting once and came back

    Json toJson() const;
    static ExamProgress fromJson(const Json &json);
};

struct FinishedExam {
    qint64 startedAt = 0;  // ms since 1970 UTC; tells the learner's exams apart
    qint64 finishedAt = 0;
    ExamSectionRecord listening;
    ExamSectionRecord reading;
    int readingSecondsUsed = 0;
    // Left and resumed, or finished after the Reading deadline had passed: not sat in one go.
    bool leftDuringExam = false;

    int total() const { return listening.score.scaled + reading.score.scaled; }
    bool saved() const { return listening.saved() && reading.saved(); }
    Json toJson() const;
    static FinishedExam fromJson(const Json &json);
};

// One learner's exams.
struct ExamBook {
    std::optional<ExamProgress> inProgress;
    std::vector<FinishedExam> finished; // oldest first

    Json toJson() const;
    // Never throws: an unreadable exam in progress is dropped, as is each unreadable
    // finished exam; `problems` counts what was dropped.
    static ExamBook fromJson(const Json &json, int *problems = nullptr);
};

// The catalogue entry as JSON with the keys its reader takes.
Json entryToJson(const ActualTestTitleDataModel &entry);

} // namespace quintavel::core
