// The quiz requests: what each sends, how replies become records, and the neutral
// results of their failures.
#include "PayloadEncryptor.h"
#include "ScriptedHttpServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesStore.h"
#include "services/quiz/GetQuiz.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using Reply = ScriptedHttpServer::Reply;
using OJson = nlohmann::ordered_json;

namespace {

// Each test scripts the server's reply, runs the real request against it and then looks at what
// the server received. The reply helpers encrypt with keys from settings, which is null until
// SetUp has run.
class QuizService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both addresses are the scripted server's, so requests built from these settings end up
        // there.
        settings = &TestSettings::install(server.address(), server.address());
        core::PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.json")));
        // Requests about finished quizzes take the user id from the store, not from an argument,
        // which is why this id turns up in the expected bodies.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
    }

    // Looks at the newest request, as lastPath() does, so at least one must have arrived since the
    // list was last cleared.
    core::Json lastRequest() const { return core::Json::parse(server.received().last().body.toStdString()); }
    QByteArray lastPath() const { return server.received().last().path; }

    // One attempt with a question per score: attempt({1, 0}) gives "Question 1" with score 1 and
    // "Question 2" with score 0, each answered with choice 2. The spelling of lisofanswer and
    // lisofscore belongs to the record format and has to stay.
    static OJson attempt(std::vector<int> scores)
    {
        OJson answers = OJson::array();
        OJson scoreList = OJson::array();
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const std::string title = "Question " + std::to_string(i + 1);
            answers.push_back({{"title", title}, {"choiceIndex", 2}});
            scoreList.push_back({{"title", title}, {"score", scores[i]}});
        }
        return {{"timeUse", {{"userOnTime", ""}}}, {"timestamp", "1765800000000"},
                {"lisofanswer", answers}, {"lisofscore", scoreList}};
    }
    // An empty list of attempts still makes a record, with an empty timestamp list. The tests use
    // this for a quiz that counts as finished without any attempt.
    static OJson finished(const std::string &id, std::vector<OJson> attempts)
    {
        return {{"id", id}, {"data", {{"timestamp", attempts}}}};
    }

    static OJson title(std::optional<int> number, const std::string &id, const std::string &link)
    {
        // A missing number is sent as a null value under its key, not by leaving the key out.
        return {{"quizNumber", number ? OJson(*number) : OJson()}, {"testSection", "Section " + id},
                {"quizContestID", id}, {"quizLink", link}, {"Part", "Part5"}, {"description", nullptr}};
    }
    // A quiz title reply of `records` (each a record or a text to encrypt as it is).
    QByteArray titleReply(const std::vector<OJson> &records) const
    {
        // Each kind of reply has its own payload key; encrypting with another kind's key would
        // leave records the service cannot read.
        PayloadEncryptor encryptor(settings->payloadKeys.quizTitle);
        return encryptor.listBody(records);
    }
    QByteArray finishedReply(const std::vector<OJson> &records) const
    {
        PayloadEncryptor encryptor(settings->payloadKeys.finishedQuiz);
        return encryptor.listBody(records);
    }
    // A quiz of `count` questions in one section, as a quiz id's payload (a one-element array).
    QByteArray quizReply(const std::string &quizId, int count) const
    {
        // Questions are numbered from 1, all with B as the right choice, index 2. The text "nil"
        // stands in the media fields, and the spelling of quesionNumber is part of the format.
        OJson questions = OJson::array();
        for (int n = 1; n <= count; ++n)
            questions.push_back({{"quizContentID", quizId}, {"title", "Question " + std::to_string(n)},
                                 {"imgURL", "nil"}, {"questionAudio", "nil"}, {"correctChoice", "B"},
                                 {"correctChoiceIndex", 2}, {"answerScript", "Because."},
                                 {"choice", {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}},
                                 {"quizQuestion", "Which?"}, {"questionDescription", "nil"}, {"imgURL1", "nil"},
                                 {"imgURL2", "nil"}, {"imgURL3", "nil"}, {"thaiImgURL1", "nil"},
                                 {"thaiImgURL2", "nil"}, {"thaiImgURL3", "nil"}, {"quesionNumber", n},
                                 {"quizFromTestAudio", "nil"}});
        const OJson section{{"quizContentID", quizId}, {"didFinished", false}, {"score", 0},
                            {"quizName", "Quiz"}, {"audioLink", "nil"}, {"quizDirection", "Choose."},
                            {"audioLinkNoDirection", "https://media.test/" + quizId + ".mp3"},
                            {"quizDetails", questions}};
        PayloadEncryptor encryptor(settings->payloadKeys.reading);
        // The list body holds one payload, and that payload is itself an array with the single
        // section in it. The section test uses this reply for the listening and the reading
        // endpoint alike.
        return encryptor.listBody(std::vector<OJson>{OJson::array({section})});
    }
    QString storedTestId() const
    {
        // Read from the file itself: the check runs inside the request, where nothing may be awaited.
        return core::PreferencesFile(dir.filePath(QStringLiteral("prefs.json"))).read().value(QStringLiteral("testId"));
    }
    QList<QByteArray> paths() const
    {
        // Paths in order of arrival, so a test can check which request went first.
        QList<QByteArray> out;
        for (const auto &r : server.received())
            out << r.path;
        return out;
    }

    ScriptedHttpServer server;
    QTemporaryDir dir;
    const core::Settings *settings = nullptr;
    QStringList log;
    // Declared after log, so it is destroyed before it and cannot write to a list that is gone. It
    // listens from construction on, so tests that count lines clear the log first.
    core::DebugLog::Listen listen{[this](const QString &line) { log << line; }};
};

TEST_F(QuizService, FinishedQuizzesAreAskedByUserAndPartWithoutBlanksAndReadInReplyOrder)
{
    PayloadEncryptor encryptor(settings->payloadKeys.finishedQuiz);
    // The items are encrypted one by one here, because one of them is plain text that is not JSON.
    // Two of the four can be read, and they keep the order of the reply: quiz 02 before quiz 01.
    server.setReply(Reply::json(encryptor.listBody(std::vector<std::string>{
        encryptor.item(finished("RCPart5Quiz02", {attempt({1, 0, 1, 1}), attempt({1, 1, 1, 1})})),
        encryptor.item(std::string("not json")),                       // cannot be read: left out
        encryptor.item(OJson{{"id", 7}, {"data", {{"timestamp", OJson::array()}}}}), // id not text: left out
        encryptor.item(finished("RCPart5Quiz01", {})),
    })));
    state::RecordAnswerProvider provider;
    const auto records = QCoro::waitFor(provider.getQuizAnswerFromCloud(QStringLiteral("Part 5")));

    EXPECT_EQ(lastPath(), "/v2/test-and-quiz/user/answer-and-score/get-all");
    // The blank in "Part 5" is dropped on the way out, and the user id comes from the store.
    EXPECT_EQ(lastRequest(), core::Json::parse(R"({"request":{"id":"user-123456","part":"Part5"}})"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].id, QStringLiteral("RCPart5Quiz02"));
    ASSERT_EQ(records[0].data.timestamp.size(), 2u);
    EXPECT_EQ(records[0].data.timestamp[0].lisofscore.size(), 4u);
    EXPECT_EQ(records[1].id, QStringLiteral("RCPart5Quiz01"));
    // A record without attempts is kept, unlike the unreadable ones.
    EXPECT_TRUE(records[1].data.timestamp.empty());
}

TEST_F(QuizService, FinishedQuizzesFailToAnEmptyListWithOneLogLine)
{
    // Four ways to fail: an error status with valid JSON, a page instead of JSON, JSON of the
    // wrong shape, and a connection that is reset. All must look the same to the caller.
    const std::vector<Reply> failures{Reply::json("{}", 500), Reply::html("<p>down</p>"), Reply::json(R"({"user": 1})"),
                                      Reply::reset()};
    for (const Reply &reply : failures) {
        server.setReply(reply);
        log.clear();
        // A new provider for each round, so an empty result cannot depend on what an earlier round
        // left in it.
        state::RecordAnswerProvider provider;
        EXPECT_TRUE(QCoro::waitFor(provider.getQuizAnswerFromCloud(QStringLiteral("Part 1"))).isEmpty());
        ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
        EXPECT_TRUE(log.front().startsWith(QStringLiteral("error "))) << log.front().toStdString();
    }
}

TEST_F(QuizService, DeletingAFinishedQuizSendsItsIdUserAndPart)
{
    state::RecordAnswerProvider provider;
    server.setReply(Reply::json(R"({"status": "ok"})"));
    // The outcome comes back as the text "success" or "fail", and a failed request does not throw.
    EXPECT_EQ(QCoro::waitFor(provider.deleteQuizAnswerInCloud(QStringLiteral("Part7"), QStringLiteral("RCPart7Quiz03"))),
              QStringLiteral("success"));
    EXPECT_EQ(lastPath(), "/v2/test-and-quiz/user/answer-and-score/delete-quiz");
    // Two ids travel in this body: testid is the quiz and id is the user. Swapping them would
    // still give a well-formed request, so the whole body is compared.
    EXPECT_EQ(lastRequest(),
              core::Json::parse(R"({"request":{"testid":"RCPart7Quiz03","id":"user-123456","part":"Part7"}})"));

    server.setReply(Reply::json("{}", 500));
    log.clear();
    EXPECT_EQ(QCoro::waitFor(provider.deleteQuizAnswerInCloud(QStringLiteral("Part7"), QStringLiteral("RCPart7Quiz03"))),
              QStringLiteral("fail"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(QStringLiteral("error ")));
}

// These paths serve both to script a separate reply for each endpoint and to check the order in
// which the two are asked.
const QByteArray kTitlePath = "/v2/test-and-quiz/quiz/quiz-title/get-quiz-title";
const QByteArray kFinishedPath = "/v2/test-and-quiz/user/answer-and-score/get-all";

TEST_F(QuizService, TitlesAreAskedByPartWithoutBlanksKeptInReplyOrderAndMalformedOnesLeftOut)
{
    // Each malformed title has one value of the wrong type and is otherwise complete. A missing
    // testSection is different: that title is kept, with the field absent.
    OJson numberAsText = title(4, "RCPart5Quiz04", "x");
    numberAsText["quizNumber"] = "4";
    OJson partAsNumber = title(5, "RCPart5Quiz05", "x");
    partAsNumber["Part"] = 5;
    OJson descriptionAsList = title(6, "RCPart5Quiz06", "x");
    descriptionAsList["description"] = OJson::array();
    OJson sectionAbsent = title(2, "RCPart5Quiz02", "y");
    sectionAbsent.erase("testSection");
    server.setReply(Reply::json(titleReply({title(3, "RCPart5Quiz03", "z"), numberAsText, sectionAbsent, partAsNumber,
                                            descriptionAsList, OJson("not an object")})));

    const auto titles = QCoro::waitFor(services::GetQuiz::getQuizTitle(QStringLiteral("Part 5")));
    EXPECT_EQ(lastPath(), kTitlePath);
    EXPECT_EQ(lastRequest(), core::Json::parse(R"({"request":{"quizPart":"Part5"}})"));
    // Of six entries, two remain, number 3 before number 2: this call does not sort, that is left
    // to getQuizData().
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].quizNumber, 3);
    EXPECT_EQ(titles[0].quizContestID, QStringLiteral("RCPart5Quiz03"));
    EXPECT_EQ(titles[1].quizNumber, 2);
    EXPECT_EQ(titles[1].testSection, std::nullopt);

    // The second failure is a list whose data is a number where encrypted text belongs.
    for (const Reply &failure : {Reply::json("{}", 500), Reply::json(R"([{"user": "00", "data": 3}])")}) {
        server.setReply(failure);
        log.clear();
        EXPECT_TRUE(QCoro::waitFor(services::GetQuiz::getQuizTitle(QStringLiteral("Part 1"))).empty());
        // At least one line is asked for here, not exactly one as for finished quizzes.
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log.front().startsWith(QStringLiteral("error ")));
    }
    EXPECT_EQ(lastRequest(), core::Json::parse(R"({"request":{"quizPart":"Part1"}})"));
}

struct QuizCase {
    core::TestPart part;
    const char *link;        // after the test link base
    const char *endpoint;
    const char *quizId;
};

TEST_F(QuizService, TheSectionPicksTheEndpointAndTheIdIsStoredBeforeTheRequest)
{
    const std::vector<QuizCase> cases{
        {core::TestPart::listening, "/addNew/LCPart4Quiz02", "/v2/test-and-quiz/quiz/get-listening-quiz",
         "LCPart4Quiz02"},
        {core::TestPart::reading, "/addNewReading/RCPart5Quiz01", "/v2/test-and-quiz/quiz/get-reading-quiz",
         "RCPart5Quiz01"},
    };
    // The quiz id is the last part of the link: "/addNew/LCPart4Quiz02" gives LCPart4Quiz02. The
    // part argument decides which endpoint is asked.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quizId);
        server.clearReceived();
        server.setReply(Reply::json(quizReply(c.quizId, 6)));
        QString storedAtRequest;
        // The slot runs when the server gets the request, before the reply has been handled, so it
        // catches the id as it was stored at that moment. Reading it after the wait would not show
        // which came first.
        auto connection = QObject::connect(&server, &ScriptedHttpServer::requestReceived, &server,
                                           [&] { storedAtRequest = storedTestId(); });
        const auto sections = QCoro::waitFor(
            services::GetQuiz::getQuiz(settings->testLinkBase + QString::fromLatin1(c.link), c.part));
        // The slot refers to storedAtRequest, which ends with this round while the server lives
        // on, so it must be disconnected here.
        QObject::disconnect(connection);

        EXPECT_EQ(lastPath(), QByteArray(c.endpoint));
        EXPECT_EQ(lastRequest()["request"]["testid"], c.quizId);
        EXPECT_EQ(storedAtRequest, QString::fromLatin1(c.quizId));
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].quizDetails.size(), 6u);
        EXPECT_EQ(sections[0].audioLinkNoDirection, "https://media.test/" + std::string(c.quizId) + ".mp3");
    }

    // Neither section: nothing is asked, the stored id is emptied, and the failure is logged.
    server.clearReceived();
    log.clear();
    EXPECT_TRUE(QCoro::waitFor(services::GetQuiz::getQuiz(QStringLiteral("anything"), core::TestPart::notSelect)).empty());
    EXPECT_TRUE(server.received().isEmpty());
    // The loop above left RCPart5Quiz01 in the store, so an empty value here shows that the old id
    // was overwritten.
    EXPECT_EQ(storedTestId(), QString());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(QStringLiteral("error ")));

    // A failed quiz request leaves the id stored for the answer record all the same.
    server.setReply(Reply::json("{}", 500));
    EXPECT_TRUE(QCoro::waitFor(services::GetQuiz::getQuiz(settings->testLinkBase + QStringLiteral("/addNewReading/RCPart6Quiz03"),
                                                          core::TestPart::reading))
                    .empty());
    // The check before found the id empty, so this value can only come from the request that
    // failed.
    EXPECT_EQ(storedTestId(), QStringLiteral("RCPart6Quiz03"));
}

TEST_F(QuizService, QuizDataAsksFinishedQuizzesFirstAndListsTheOthersByNumber)
{
    // Sent in the order 3, 1, 4, 2, so the expected lists come out right only if the titles are
    // sorted. This reply stays in place for all rounds; the finished quizzes change with each.
    server.setReply(kTitlePath, Reply::json(titleReply({title(3, "RCPart5Quiz03", "c"), title(1, "RCPart5Quiz01", "a"),
                                                        title(4, "RCPart5Quiz04", "d"), title(2, "RCPart5Quiz02", "b")})));
    struct Case {
        std::vector<OJson> finished;
        std::vector<int> listed;
    };
    // A quiz is left out when its id has a finished record, even one without attempts: records for
    // 02 and 04 leave 1 and 3. A record whose id matches no title removes nothing.
    const std::vector<Case> cases{
        {{}, {1, 2, 3, 4}},
        {{finished("RCPart5Quiz02", {attempt({1})}), finished("RCPart5Quiz04", {})}, {1, 3}},
        {{finished("RCPart5Quiz09", {})}, {1, 2, 3, 4}}, // a record of a quiz no longer offered
        {{finished("RCPart5Quiz01", {}), finished("RCPart5Quiz02", {}), finished("RCPart5Quiz03", {}),
          finished("RCPart5Quiz04", {})},
         {}},
    };
    // One provider serves all rounds, so a list that was added to instead of replaced would show
    // in the sizes checked at the end of the loop.
    state::TestAndQuizProvider provider;
    provider.quizPart = QStringLiteral("Part 5");
    for (const auto &c : cases) {
        server.setReply(kFinishedPath, Reply::json(finishedReply(c.finished)));
        // Without this, paths() would also list the requests of earlier rounds.
        server.clearReceived();
        const auto listed = QCoro::waitFor(provider.getQuizData());
        // A title without a number would appear as -1 and fail the comparison.
        std::vector<int> numbers;
        for (const auto &t : listed)
            numbers.push_back(int(t.quizNumber.value_or(-1)));
        EXPECT_EQ(numbers, c.listed);
        EXPECT_EQ(paths(), (QList<QByteArray>{kFinishedPath, kTitlePath}));
        // Titles are asked last, so the newest request is theirs.
        EXPECT_EQ(lastRequest()["request"]["quizPart"], "Part5");
        EXPECT_EQ(provider.quizTitles.size(), 4u); // all titles, unfiltered
        EXPECT_EQ(provider.finishedQuizzes.size(), c.finished.size());
    }
}

TEST_F(QuizService, QuizDataFailsOnlyWhenTitlesToSortLackANumber)
{
    server.setReply(kFinishedPath, Reply::json(finishedReply({})));
    state::TestAndQuizProvider provider;
    provider.quizPart = QStringLiteral("Part 6");

    // One title needs no sort: it is listed without a number.
    server.setReply(kTitlePath, Reply::json(titleReply({title(std::nullopt, "RCPart6Quiz01", "a")})));
    // A single title needs no comparison, so its missing number goes unnoticed.
    EXPECT_EQ(QCoro::waitFor(provider.getQuizData()).size(), 1u);

    server.setReply(kTitlePath, Reply::json(titleReply({title(2, "RCPart6Quiz02", "b"),
                                                        title(std::nullopt, "RCPart6Quiz01", "a")})));
    // The error reaches the awaiting screen, as the list's error view awaits it.
    auto error = [](state::TestAndQuizProvider &quizzes) -> QCoro::Task<QString> {
        // The exception is rethrown at the co_await and returned as its text; empty text means
        // nothing was thrown. The provider is a parameter and not a capture, so the coroutine does
        // not depend on the lambda object staying alive.
        try {
            co_await quizzes.getQuizData();
        } catch (const std::exception &e) {
            co_return QString::fromUtf8(e.what());
        }
        co_return QString();
    };
    // With two titles the sort has to compare them, and the missing number makes it throw.
    EXPECT_FALSE(QCoro::waitFor(error(provider)).isEmpty());

    // A failed finished-quiz request lists every title.
    server.setReply(kFinishedPath, Reply::json("{}", 500));
    // Both titles have numbers this time, so the sort succeeds and the failed request is the one
    // thing under test. The provider is the one that threw before, so it must still be usable.
    server.setReply(kTitlePath, Reply::json(titleReply({title(2, "RCPart6Quiz02", "b"), title(1, "RCPart6Quiz01", "a")})));
    EXPECT_EQ(QCoro::waitFor(provider.getQuizData()).size(), 2u);
}

} // namespace
