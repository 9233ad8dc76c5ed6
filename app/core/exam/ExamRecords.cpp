/*
 * Converts the exam records to JSON and back, nested as the types are: a book holds exams, exams
 * hold section records, and a section record may hold an attempt. The readers below the book throw
 * on a value they cannot accept, and the exception climbs to ExamBook::fromJson, which drops the
 * affected exam and counts it. Values that follow from others, such as totals and scaled scores,
 * are not written but worked out again.
 */
#include "core/exam/ExamRecords.h"

namespace quintavel::core {

using namespace json_fields;

namespace {

// An absent value is written as null, so its key is still present in the object.
Json text(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

Json sectionText(TestPart section)
{
    return section == TestPart::reading ? "Reading" : "Listening";
}

// Reads back what sectionText writes, matching the exact spelling. Other text throws instead of
// falling back to a section, since a wrong guess would resume the exam in the wrong place.
TestPart sectionOf(const QString &text)
{
    if (text == QLatin1String("Listening"))
        return TestPart::listening;
    if (text == QLatin1String("Reading"))
        return TestPart::reading;
    throw JsonReadError("an exam section that is neither Listening nor Reading: " + text.toStdString());
}

qint64 requiredInteger(const Json &object, const char *key)
{
    const auto value = optionalInteger(object, key);
    if (!value)
        throw JsonReadError(std::string("missing integer ") + key);
    return *value;
}

const Json &requiredList(const Json &object, const char *key)
{
    return requiredArray(object, key);
}

} // namespace

Json entryToJson(const ActualTestTitleDataModel &entry)
{
    Json json = Json::object();
    json["title"] = text(entry.title);
    json["imageLink"] = text(entry.imageLink);
    json["detailsLink"] = text(entry.detailsLink);
    json["rcOrLCID"] = text(entry.rcOrLCID);
    json["soundLink"] = text(entry.soundLink);
    json["index"] = entry.index ? Json(*entry.index) : Json(nullptr);
    json["displayTitle"] = text(entry.displayTitle);
    return json;
}

Json ExamAttempt::toJson() const
{
    // Each inner pair starts with a text, which is what makes the JSON library build an object
    // from this list and not an array.
    return Json{{"testId", testId.toStdString()},
                {"part", part.toStdString()},
                {"answers", answers},
                {"scores", scores},
                {"timeUse", timeUse}};
}

ExamAttempt ExamAttempt::fromJson(const Json &json)
{
    requireObject(json, "exam attempt");
    ExamAttempt attempt;
    attempt.testId = requiredText(json, "testId");
    attempt.part = requiredText(json, "part");
    // Only the outer type of the three values is checked; the elements inside are kept as they
    // come.
    attempt.answers = requiredList(json, "answers");
    attempt.scores = requiredList(json, "scores");
    attempt.timeUse = requiredObject(json, "timeUse");
    return attempt;
}

Json ExamSectionRecord::toJson() const
{
    return Json{{"testId", testId.toStdString()},
                {"displayTitle", displayTitle.toStdString()},
                {"correct", score.correct},
                {"savedAt", savedAt ? Json(*savedAt) : Json(nullptr)},
                {"attempt", attempt ? attempt->toJson() : Json(nullptr)}};
}

// The JSON does not say which section it describes, so the caller passes it in, and the score is
// worked out for that section.
ExamSectionRecord ExamSectionRecord::fromJson(const Json &json, TestPart section)
{
    requireObject(json, "exam section");
    ExamSectionRecord record;
    record.testId = requiredText(json, "testId");
    record.displayTitle = requiredText(json, "displayTitle");
    // The scaled score and level follow from the number right: only that is kept.
    record.score = sectionScore(section, int(requiredInteger(json, "correct")));
    record.savedAt = optionalInteger(json, "savedAt");
    const Json &attempt = member(json, "attempt");
    if (!attempt.is_null())
        record.attempt = ExamAttempt::fromJson(attempt);
    // Such a record could neither count as saved nor be sent later. The throw makes the exam
    // around it unreadable too.
    if (!record.savedAt && !record.attempt)
        throw JsonReadError("an exam section neither saved nor kept to send");
    return record;
}

Json ExamProgress::toJson() const
{
    return Json{{"listening", entryToJson(listening)},
                {"reading", entryToJson(reading)},
                {"section", sectionText(section)},
                {"progress", progress.toJson()},
                {"listeningRecord", listeningRecord ? listeningRecord->toJson() : Json(nullptr)},
                {"startedAt", startedAt},
                {"readingDeadline", readingDeadline},
                {"leftDuringExam", leftDuringExam}};
}

ExamProgress ExamProgress::fromJson(const Json &json)
{
    requireObject(json, "exam in progress");
    ExamProgress exam;
    exam.listening = ActualTestTitleDataModel::fromJson(requiredObject(json, "listening"));
    exam.reading = ActualTestTitleDataModel::fromJson(requiredObject(json, "reading"));
    exam.section = sectionOf(requiredText(json, "section"));
    QString error;
    // TestCache reports failure through an empty result and an error text. It is turned into an
    // exception here so that a bad snapshot is handled like other unreadable fields.
    const auto progress = TestCache::fromJson(requiredObject(json, "progress"), &error);
    if (!progress)
        throw JsonReadError("an exam snapshot that does not read: " + error.toStdString());
    exam.progress = *progress;
    const Json &listeningRecord = member(json, "listeningRecord");
    if (!listeningRecord.is_null())
        exam.listeningRecord = ExamSectionRecord::fromJson(listeningRecord, TestPart::listening);
    // Reading opens after Listening has ended, and a finished exam needs both section records, so
    // this state could not be completed.
    if (exam.section == TestPart::reading && !exam.listeningRecord)
        throw JsonReadError("an exam in Reading without its Listening record");
    exam.startedAt = requiredInteger(json, "startedAt");
    // Absent in exams kept before the deadline was: their time left is in the snapshot.
    exam.readingDeadline = std::max<qint64>(0, optionalInteger(json, "readingDeadline").value_or(0));
    // A value that is not a boolean reads as false and does not make the exam unreadable.
    exam.leftDuringExam = member(json, "leftDuringExam").is_boolean() && member(json, "leftDuringExam").get<bool>();
    return exam;
}

Json FinishedExam::toJson() const
{
    return Json{{"startedAt", startedAt},
                {"finishedAt", finishedAt},
                {"listening", listening.toJson()},
                {"reading", reading.toJson()},
                {"readingSecondsUsed", readingSecondsUsed},
                {"leftDuringExam", leftDuringExam}};
}

FinishedExam FinishedExam::fromJson(const Json &json)
{
    requireObject(json, "finished exam");
    FinishedExam exam;
    exam.startedAt = requiredInteger(json, "startedAt");
    exam.finishedAt = requiredInteger(json, "finishedAt");
    // A finished exam needs both sections: if either one fails to read, the whole exam is refused.
    exam.listening = ExamSectionRecord::fromJson(requiredObject(json, "listening"), TestPart::listening);
    exam.reading = ExamSectionRecord::fromJson(requiredObject(json, "reading"), TestPart::reading);
    exam.readingSecondsUsed = int(requiredInteger(json, "readingSecondsUsed"));
    exam.leftDuringExam = member(json, "leftDuringExam").is_boolean() && member(json, "leftDuringExam").get<bool>();
    return exam;
}

Json ExamBook::toJson() const
{
    // Starts as an explicit array because a default Json is null; a learner without finished exams
    // gets an empty list. The order of `finished` is kept.
    Json list = Json::array();
    for (const auto &exam : finished)
        list.push_back(exam.toJson());
    return Json{{"inProgress", inProgress ? inProgress->toJson() : Json(nullptr)}, {"finished", list}};
}

ExamBook ExamBook::fromJson(const Json &json, int *problems)
{
    ExamBook book;
    int dropped = 0;
    if (!json.is_object()) {
        // Null means nothing has been kept yet and is no problem; another value that is not an
        // object counts as one.
        if (problems)
            *problems = json.is_null() ? 0 : 1;
        return book;
    }
    const Json &inProgress = member(json, "inProgress");
    if (!inProgress.is_null()) {
        // The exam in progress and each finished exam have their own try, so one damaged entry
        // does not take the others with it. With a damaged exam in progress and one damaged exam
        // among three finished, two finished exams remain and `problems` is 2.
        try {
            book.inProgress = ExamProgress::fromJson(inProgress);
        } catch (const std::exception &) {
            ++dropped;
        }
    }
    const Json &finished = member(json, "finished");
    if (finished.is_array()) {
        for (const auto &item : finished) {
            try {
                // fromJson completes before push_back runs, so a throw leaves no half-read exam in
                // the list.
                book.finished.push_back(FinishedExam::fromJson(item));
            } catch (const std::exception &) {
                ++dropped;
            }
        }
    } else if (!finished.is_null()) {
        // Counts as one problem, however much the unreadable value held.
        ++dropped;
    }
    // The count replaces whatever the caller's variable held; it is not added to it.
    if (problems)
        *problems = dropped;
    return book;
}

} // namespace quintavel::core
