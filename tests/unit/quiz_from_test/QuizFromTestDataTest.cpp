// Which sections of a test count as finished, from the test and the learner's section
// records; the records' save, list and delete requests and their failures.
#include "Eventually.h"
#include "TestContentFixture.h"

#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "state/Outbox.h"
#include "state/RecordAnswerProvider.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quintavel;
using quintavel::testing::PayloadEncryptor;
using Reply = quintavel::testing::ScriptedHttpServer::Reply;
using core::Json;

namespace {

// Replies are scripted under these paths, and the order test compares the paths the server
// received with the same constants.
const QByteArray kListeningPath = "/v2/test-and-quiz/test/listening-test/get-listening-test";
const QByteArray kReadingPath = "/v2/test-and-quiz/test/reading-test/get-reading-test";
const QByteArray kRecordsPath = "/v2/test-and-quiz/user/answer-and-score/get-all-quiz-from-test";
const QByteArray kSavePath = "/v2/test-and-quiz/user/answer-and-score/save-quiz-from-test";
const QByteArray kDeletePath = "/v2/test-and-quiz/user/answer-and-score/delete-quiz-from-test";

// A section record as the server lists it: one attempt with `right` of `asked` questions right.
Json record(const std::string &id, int right = 1, int asked = 2)
{
    // The first `right` questions score 1 and the rest 0: record(id, 2, 3) lists the scores 1, 1,
    // 0 for Question 1 to Question 3.
    Json scores = Json::array();
    for (int i = 0; i < asked; ++i)
        scores.push_back({{"title", "Question " + std::to_string(i + 1)}, {"score", i < right ? 1 : 0}});
    Json attempt{{"timeUse", {{"timeUse", ""}, {"userOnTime", "UserOnTimeReading.notTimer"}, {"expectedTime", ""}}},
                 {"timestamp", "1700000000000"},
                 {"lisofanswer", Json::array()},
                 {"lisofscore", scores}};
    // The attempt sits inside a list under data.timestamp, so a record without `data` has no
    // attempts to read; one of the faults below relies on that shape.
    return {{"id", id}, {"data", {{"timestamp", Json::array({attempt})}}}};
}

// Reduces sections to their key texts, in the order given, so that a failed comparison prints
// readable ranges such as "Question 4 - Question 6".
QStringList keys(const std::vector<state::RecordAnswerProvider::Section> &sections)
{
    QStringList out;
    for (const auto &section : sections)
        out << state::RecordAnswerProvider::sectionKey(section);
    return out;
}

// The error a task ends with, or an empty text when it ends normally.
template <typename T>
QCoro::Task<QString> failureOf(QCoro::Task<T> task)
{
    // The await has to stand inside the try block, because the task's exception is rethrown there.
    // Only exceptions derived from std::exception become text; one with an empty message would
    // look like a normal end.
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}

class QuizFromTestData : public quintavel::testing::TestContentFixture {
protected:
    void SetUp() override
    {
        TestContentFixture::SetUp();
        // This id must come back as `id` in the record, save and delete requests.
        setPreference(core::PrefKeys::userId, QStringLiteral("U1234567"));
        // A test id left from another test: the record fetch must not send it.
        setPreference(core::PrefKeys::testId, QStringLiteral("OLD-TEST"));
    }

    // The last segment of the link is the test id, so fetches through it must ask for the records
    // of RT7.
    QString readingLink() const { return linkBase() + QStringLiteral("/addNewReading/RT7"); }

    void serveReading(const std::vector<Json> &sections)
    {
        // The body is encrypted with the reading key of the current settings; serveListening()
        // uses the listening key, so each helper fits only its own endpoint.
        PayloadEncryptor encryptor(core::Settings::current().payloadKeys.reading);
        content->setReply(kReadingPath, Reply::json(encryptor.listBody(sections)));
    }

    void serveListening()
    {
        // One entry for each question from 1 to 100, ungrouped; the provider has to form the
        // sections itself.
        std::vector<Json> questions;
        for (int n = 1; n <= 100; ++n)
            questions.push_back(listeningQuestion(n));
        PayloadEncryptor encryptor(core::Settings::current().payloadKeys.listening);
        content->setReply(kListeningPath, Reply::json(encryptor.listBody(questions)));
    }

    QList<QByteArray> paths() const
    {
        QList<QByteArray> out;
        for (const auto &request : content->received())
            out << request.path;
        return out;
    }

    // GoogleTest builds a new fixture for each test, so no sections or records carry over between
    // tests. Within a test, a fetch replaces the lists held here.
    state::RecordAnswerProvider records;
};

// A section is finished only when a record's id equals its key. "Question 7 - Question 14"
// overlaps the section 7 to 9 but leaves it unfinished. The second argument picks the list
// returned: false for unfinished sections, true for finished ones.
TEST_F(QuizFromTestData, RecordsSplitTheSectionsIntoUnfinishedAndFinished)
{
    serveReading({readingSection(1, 3), readingSection(4, 6), readingSection(7, 9)});
    // One kept record, one record under an id of the old layout, one of no section.
    content->setReply(kRecordsPath, Reply::json(QByteArray::fromStdString(
                                        Json::array({record("Question 4 - Question 6", 2, 3),
                                                     record("Question 7 - Question 14"),
                                                     record("Question 1 - Question 2")})
                                            .dump())));

    const auto open = wait(records.getTestFromQuizData(readingLink(), false, core::TestPart::reading));
    EXPECT_EQ(keys(open), (QStringList{"Question 1 - Question 3", "Question 7 - Question 9"}));
    // The provider also keeps the list it returned, so the member must match the result of this
    // latest call.
    EXPECT_EQ(keys(records.quizFromTestSections), keys(open));

    const auto done = wait(records.getTestFromQuizData(readingLink(), true, core::TestPart::reading));
    EXPECT_EQ(keys(done), (QStringList{"Question 4 - Question 6"}));
    QStringList kept;
    for (const auto &r : records.quizFromTestRecords)
        kept << r.id;
    // The record 7 to 14 is dropped, while 1 to 2 stays although it finishes no section. Being
    // kept and marking a section finished are therefore separate things.
    EXPECT_EQ(kept, (QStringList{"Question 4 - Question 6", "Question 1 - Question 2"}));

    // The test is fetched first and stores its id; the records are asked for that id.
    EXPECT_EQ(paths().mid(0, 2), (QList<QByteArray>{kReadingPath, kRecordsPath}));
    // RT7 comes from the link and replaces the OLD-TEST preference written in SetUp().
    EXPECT_EQ(lastRequest()["request"]["testid"], "RT7");
    EXPECT_EQ(lastRequest()["request"]["id"], "U1234567");
}

// The records 15 to 21 and 22 to 31 equal none of the computed ranges, which run 13 to 18, 19 to
// 25 and 26 to 31, so they finish nothing and are not kept.
TEST_F(QuizFromTestData, ListeningSectionsAreKeyedByTheirQuestionRange)
{
    serveListening();
    content->setReply(kRecordsPath, Reply::json(QByteArray::fromStdString(
                                        Json::array({record("Question 1 - Question 6"), record("Question 15 - Question 21"),
                                                     record("Question 22 - Question 31")})
                                            .dump())));
    const QString link = linkBase() + QStringLiteral("/addNewListeningRealTest/LT1");

    const auto open = wait(records.getTestFromQuizData(link, false, core::TestPart::listening));
    ASSERT_EQ(open.size(), 27u); // the 28 sections of the exam but the finished first one
    // With the finished section 1 to 6, these four reach question 31. The other 23 of the 28
    // sections share the 69 questions from 32 to 100, three each on average.
    EXPECT_EQ(keys(open).mid(0, 4), (QStringList{"Question 7 - Question 12", "Question 13 - Question 18",
                                                 "Question 19 - Question 25", "Question 26 - Question 31"}));
    EXPECT_EQ(keys(open).last(), "Question 98 - Question 100");

    const auto done = wait(records.getTestFromQuizData(link, true, core::TestPart::listening));
    EXPECT_EQ(keys(done), QStringList{"Question 1 - Question 6"});
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(records.quizFromTestRecords.size(), 1);
    EXPECT_EQ(records.quizFromTestRecords[0].id, "Question 1 - Question 6");
    EXPECT_EQ(lastRequest()["request"]["testid"], "LT1");
}

TEST_F(QuizFromTestData, UnreadableRecordsLeaveEverySectionUnfinished)
{
    serveReading({readingSection(1, 3), readingSection(4, 6)});
    // The faults range from the connection through the shape of the list to a single field. For
    // "id not text" the record is built with the id "x" and the quoted text is then replaced by a
    // bare 7, because record() accepts only a string id.
    const std::vector<std::pair<const char *, Reply>> faults{
        {"server error", Reply::json("{}", 500)},
        {"not a list", Reply::json(R"({"id": "Question 1 - Question 3"})")},
        {"record without data", Reply::json(R"([{"id": "Question 1 - Question 3"}])")},
        {"id not text", Reply::json(QByteArray::fromStdString(Json::array({record("x")}).dump()).replace("\"x\"", "7"))},
        {"connection reset", Reply::reset()},
    };
    for (const auto &[name, reply] : faults) {
        // Cleared for each fault, so that the single error line counted below belongs to this one.
        log.clear();
        content->setReply(kRecordsPath, reply);
        // A record left from an earlier fetch, matching the first section. If a failed fetch kept
        // it, that section would count as finished and the checks below would fail.
        records.quizFromTestRecords = {core::FinishQuizModel{QStringLiteral("Question 1 - Question 3"), {}}};
        const auto open = wait(records.getTestFromQuizData(readingLink(), false, core::TestPart::reading));
        EXPECT_EQ(keys(open), (QStringList{"Question 1 - Question 3", "Question 4 - Question 6"})) << name;
        EXPECT_TRUE(records.quizFromTestRecords.isEmpty()) << name;
        EXPECT_EQ(log.filter(QRegularExpression("^error ")).size(), 1) << name << ": " << log.join('|').toStdString();
    }
}

TEST_F(QuizFromTestData, ASectionWithoutQuestionsFailsTheWholeFetch)
{
    // A section's key is made from its question range, so an empty question list leaves nothing to
    // build it from.
    Json empty = readingSection(1, 1);
    empty["quizDetails"] = Json::array();
    serveReading({empty});
    // The record list is readable and empty, so the error can come only from the section.
    content->setReply(kRecordsPath, Reply::json("[]"));
    EXPECT_EQ(wait(failureOf(records.getTestFromQuizData(readingLink(), false, core::TestPart::reading))),
              "a section of the test has no questions");

    // A test that cannot be read at all has no sections, and nothing fails.
    content->setReply(kReadingPath, Reply::json("{}", 500));
    EXPECT_TRUE(wait(records.getTestFromQuizData(readingLink(), false, core::TestPart::reading)).empty());
}

TEST_F(QuizFromTestData, SaveAndDeleteSendTheSectionKeyAndReportTheOutcome)
{
    // No test is fetched here to store an id, so it is set by hand; otherwise the requests would
    // carry OLD-TEST from SetUp().
    setPreference(core::PrefKeys::testId, QStringLiteral("RT7"));
    // The bodies are compared as exact text, so key order matters: `title` must stay before
    // `choiceIndex`, which sorting by name would reverse.
    const Json answers = Json::parse(R"([{"title":"Question 4","choiceIndex":3}])");
    const Json scores = Json::parse(R"([{"title":"Question 4","score":1}])");
    const Json timeUse = Json::parse(R"({"userOnTime":"UserOnTimeReading.yes","timeUse":"00:01:40","expectedTime":""})");

    content->setReply(kSavePath, Reply::json(R"({"status":"success"})"));
    EXPECT_EQ(wait(records.saveQuizFromTestToCloud(answers, "Question 4 - Question 6", scores, timeUse)), "success");
    EXPECT_EQ(content->received().last().body,
              R"({"request":{"testid":"RT7","id":"U1234567","answer":[{"title":"Question 4","choiceIndex":3}],)"
              R"("score":[{"title":"Question 4","score":1}],"quizTitle":"Question 4 - Question 6",)"
              R"("timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:01:40","expectedTime":""}}})");
    content->setReply(kDeletePath, Reply::json(R"({"status":"success"})"));
    EXPECT_EQ(wait(records.deleteQuizFromTestCloud("Question 4 - Question 6")), "success");
    EXPECT_EQ(content->received().last().body,
              R"({"request":{"testid":"RT7","id":"U1234567","quizTitle":"Question 4 - Question 6"}})");

    // A save the server fails is kept in the outbox: "fail" now, and sent again, the same
    // bytes, once the server takes it.
    content->setReply(kSavePath, Reply::json("{}", 500));
    EXPECT_EQ(wait(records.saveQuizFromTestToCloud(answers, "Question 4 - Question 6", scores, timeUse)), "fail");
    // Copied before the retry, as last() will then return the request sent again.
    const QByteArray failedBody = content->received().last().body;
    // The log has not been cleared in this test, so this also shows that the successful save and
    // delete logged no error.
    EXPECT_EQ(log.filter(QRegularExpression("^error ")).size(), 1) << log.join('|').toStdString();
    ASSERT_EQ(state::outbox().pendingCount(), 1);
    content->setReply(kSavePath, Reply::json(R"({"status":"success"})"));
    state::outbox().sendNow();
    // sendNow() is not awaited, so the count is polled until the entry has left the outbox; only
    // then is the last request known to be the retry.
    EXPECT_EVENTUALLY_EQ(state::outbox().pendingCount(), 0);
    EXPECT_EQ(content->received().last().body, failedBody);
}

} // namespace
