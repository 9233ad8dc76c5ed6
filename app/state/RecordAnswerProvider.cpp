/*
 * Reads and writes the learner's answer records on the content server. Saves and deletes build a
 * JSON argument object and go through the outbox, while reads are posted directly and end in a
 * Fetched value that separates a failed read from an empty one. The plain get methods await the
 * matching fetch method and drop its failed flag. The longest path, fetchTestFromQuizData, loads a
 * test, then its section records, and splits the sections by comparing sectionKey with the record
 * ids. Some results also stay in the public fields, and no changed signal is emitted here for
 * them.
 */
#include "state/RecordAnswerProvider.h"

#include "core/crypto/DecryptData.h"
#include "services/http/HttpJsonClient.h"
#include "services/test/GetListeningTest.h"
#include "services/test/GetReadingTest.h"
#include "state/Outbox.h"

#include <QSet>
#include <stdexcept>

namespace quintavel::state {

using services::Endpoint;
using services::HttpJsonClient;

namespace {
// A write goes through the outbox: "success" once the server has it, "fail" while it
// waits there for the server (it goes by itself) or when the server refused it.
QCoro::Task<QString> postForOutcome(Endpoint endpoint, core::Json arguments, QString label)
{
    // Hands on the outbox's own task instead of awaiting it, so this helper is a plain function
    // and adds no coroutine of its own.
    return outbox().sendThrough(endpoint, std::move(arguments), std::move(label));
}

// The records of a read reply; empty when the read failed (the failure is logged).
QList<core::AnswerRecordModel> readAnswerRecords(services::HttpResponse &response)
{
    // The response is taken by non-const reference because a parse error is recorded on it here,
    // and fetchAnswerRecords asks failed() only after this call.
    QList<core::AnswerRecordModel> records;
    if (response.failed())
        return records;
    const auto body = response.object();
    if (!body)
        return records;
    try {
        for (const auto &item : core::json_fields::requiredArray(*body, "timestamp"))
            records.append(core::AnswerRecordModel::fromJson(item));
    } catch (const std::exception &e) {
        // One unreadable item discards the whole list: if the third of five records throws, the
        // two already appended are not returned, so a partial list never looks complete.
        response.fail(QString::fromUtf8(e.what()));
        return {};
    }
    return records;
}
} // namespace

QCoro::Task<QString> RecordAnswerProvider::saveAnswerToCloud(core::Json answers, QString part, core::Json scores,
                                                             core::Json timeUse)
{
    core::Json arguments = core::Json::object();
    arguments["answer"] = std::move(answers);
    arguments["score"] = std::move(scores);
    arguments["part"] = part.toStdString();
    arguments["timeUse"] = std::move(timeUse);
    // part is copied into the JSON above rather than moved, because the label shown to the learner
    // still needs it here.
    co_return co_await postForOutcome(Endpoint::saveAnswer, std::move(arguments), QStringLiteral("คำตอบ ") + part);
}

QCoro::Task<QList<core::AnswerRecordModel>> RecordAnswerProvider::getAnswerFromCloud(QString part)
{
    auto fetched = co_await fetchAnswerRecords(std::move(part));
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::AnswerRecordModel>>> RecordAnswerProvider::fetchAnswerRecords(QString part)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    auto response = co_await HttpJsonClient::post(Endpoint::getAnswer, std::move(arguments));
    // A failed read is an empty result, and the result replaces what was read before: the
    // records of another test (or of this one before a delete) are never shown again.
    const QList<core::AnswerRecordModel> records = readAnswerRecords(response);
    // Replaced after a failed read too, so the field and the returned items always agree; only the
    // failed flag tells the two kinds of empty apart.
    answerRecords = records;
    co_return core::Fetched<QList<core::AnswerRecordModel>>{records, response.failed()};
}

QCoro::Task<QString> RecordAnswerProvider::deleteAnswerInCloud(QString part, QString timestamp)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    arguments["timestamp"] = timestamp.toStdString();
    co_return co_await postForOutcome(Endpoint::deleteAnswer, std::move(arguments),
                                      QStringLiteral("ลบบันทึกคำตอบ ") + part);
}

QCoro::Task<QList<core::FinishQuizModel>> RecordAnswerProvider::getQuizAnswerFromCloud(QString part)
{
    auto fetched = co_await fetchQuizAnswers(std::move(part));
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::FinishQuizModel>>> RecordAnswerProvider::fetchQuizAnswers(QString part)
{
    core::Json arguments = core::Json::object();
    arguments["part"] = part.toStdString();
    auto response = co_await HttpJsonClient::post(Endpoint::getAllFinishedQuizzes, std::move(arguments));
    core::Fetched<QList<core::FinishQuizModel>> fetched;
    // The reply is a list of encrypted entries, unlike the plain JSON array of
    // fetchQuizFromTestRecords. An entry that cannot be decrypted is left out by decryptAll and
    // the others are kept, so a short list can come back with failed still false.
    const auto list = response.encryptedList();
    if (list) {
        for (auto &record : core::decrypt_data::decryptAll(*list, &core::decrypt_data::decryptFinishQuizModel))
            fetched.items.append(std::move(record));
    }
    fetched.failed = response.failed();
    co_return fetched;
}

// Matched against the whole record id, so "Question 7 - Question 14" is dropped but "Question 7 -
// Question 13" would stay. The filter is applied in fetchTestFromQuizData;
// fetchQuizFromTestRecords and getQuizFromTestCloud still return such records.
const QStringList RecordAnswerProvider::ignoredRecordIds{QStringLiteral("Question 7 - Question 14"),
                                                        QStringLiteral("Question 15 - Question 21"),
                                                        QStringLiteral("Question 22 - Question 31")};

QString RecordAnswerProvider::sectionKey(const Section &section)
{
    // front() and back() are undefined on an empty container, so this check must come first. The
    // exception passes through fetchTestFromQuizData to whoever awaits it.
    if (section.quizDetails.empty())
        throw std::runtime_error("a section of the test has no questions");
    // Titles "Question 1" to "Question 6" give "Question 1 - Question 6"; a section with a single
    // question repeats its title on both sides. Saved records are found by this exact text, so
    // changing the separator or the titles would make finished sections show as unfinished.
    return section.quizDetails.front().titleText() + QStringLiteral(" - ") + section.quizDetails.back().titleText();
}

QCoro::Task<QList<core::FinishQuizModel>> RecordAnswerProvider::getQuizFromTestCloud()
{
    auto fetched = co_await fetchQuizFromTestRecords();
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::FinishQuizModel>>> RecordAnswerProvider::fetchQuizFromTestRecords()
{
    auto response = co_await HttpJsonClient::post(Endpoint::getAllQuizFromTest);
    core::Fetched<QList<core::FinishQuizModel>> fetched;
    if (const auto body = response.array()) {
        try {
            for (const auto &item : *body)
                fetched.items.append(core::FinishQuizModel::fromJson(item));
        } catch (const std::exception &e) {
            // Marked as failed before failed() is read below, and the items parsed so far are
            // cleared, so the caller gets either the full list or an empty one marked as failed.
            response.fail(QString::fromUtf8(e.what()));
            fetched.items.clear();
        }
    }
    fetched.failed = response.failed();
    co_return fetched;
}

QCoro::Task<QString> RecordAnswerProvider::saveQuizFromTestToCloud(core::Json answers, QString quizTitle,
                                                                   core::Json scores, core::Json timeUse)
{
    core::Json arguments = core::Json::object();
    // answers, scores and timeUse are moved because they are used once; quizTitle is copied since
    // the label needs it again.
    arguments["answer"] = std::move(answers);
    arguments["score"] = std::move(scores);
    arguments["quizTitle"] = quizTitle.toStdString();
    arguments["timeUse"] = std::move(timeUse);
    co_return co_await postForOutcome(Endpoint::saveQuizFromTest, std::move(arguments),
                                      QStringLiteral("คำตอบ ") + quizTitle);
}

QCoro::Task<QString> RecordAnswerProvider::deleteQuizFromTestCloud(QString quizTitle)
{
    core::Json arguments = core::Json::object();
    arguments["quizTitle"] = quizTitle.toStdString();
    co_return co_await postForOutcome(Endpoint::deleteQuizFromTest, std::move(arguments),
                                      QStringLiteral("ลบบันทึก ") + quizTitle);
}

QCoro::Task<std::vector<RecordAnswerProvider::Section>>
RecordAnswerProvider::getTestFromQuizData(QString testLink, bool finished, core::TestPart part)
{
    auto fetched = co_await fetchTestFromQuizData(std::move(testLink), finished, part);
    co_return fetched.items;
}

QCoro::Task<core::Fetched<std::vector<RecordAnswerProvider::Section>>>
RecordAnswerProvider::fetchTestFromQuizData(QString testLink, bool finished, core::TestPart part)
{
    // Awaited before the records: the test fetch writes the test id they are asked for.
    // One await per statement: GCC 12 mis-compiles co_await inside a conditional expression.
    std::vector<Section> sections;
    if (part == core::TestPart::reading)
        sections = co_await services::GetReadingTest::getReadingTest(testLink);
    else
        sections = co_await services::GetListeningTest::getListeningTest(testLink);
    // A test that came back without sections is one whose content could not be read.
    const bool testFailed = sections.empty();
    // Emptied before the wait, so the field does not show another test's records while the new
    // ones are on their way.
    quizFromTestRecords.clear();
    auto fetchedRecords = co_await fetchQuizFromTestRecords();
    QList<core::FinishQuizModel> records = fetchedRecords.items;
    records.removeIf([](const core::FinishQuizModel &record) { return ignoredRecordIds.contains(record.id); });
    quizFromTestRecords = records;

    // Only ids matter for the split, and a set makes several records with the same id count once.
    QSet<QString> finishedKeys;
    for (const auto &record : records)
        finishedKeys.insert(record.id);
    std::vector<Section> done;
    std::vector<Section> open;
    // With a record "Question 1 - Question 6", the section with that key goes to done and the
    // others to open, each list keeping the test's order. The key is computed before push_back
    // moves the section's contents away. When the records could not be read the set is empty and
    // each section lands in open. If sectionKey throws here, quizFromTestRecords is already the
    // new list while quizFromTestSections is still the previous one.
    for (auto &section : sections)
        (finishedKeys.contains(sectionKey(section)) ? done : open).push_back(std::move(section));
    std::vector<Section> result = finished ? std::move(done) : std::move(open);
    // Copied, not moved, because the same list is returned in the next statement.
    quizFromTestSections = result;
    co_return core::Fetched<std::vector<Section>>{result, finished ? fetchedRecords.failed : testFailed};
}

QCoro::Task<QString> RecordAnswerProvider::deleteQuizAnswerInCloud(QString part, QString quizId)
{
    core::Json arguments = core::Json::object();
    arguments["testid"] = quizId.toStdString();
    arguments["part"] = part.toStdString();
    co_return co_await postForOutcome(Endpoint::deleteQuiz, std::move(arguments), QStringLiteral("ลบบันทึก Quiz ") + quizId);
}

} // namespace quintavel::state
