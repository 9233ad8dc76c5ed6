// The quiz requests: what each sends, how replies become records, and the neutral
// results of their failures.
#include "PayloadEncryptor.h"
#include "ScriptedHttpServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "state/RecordAnswerProvider.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using Reply = ScriptedHttpServer::Reply;
using OJson = nlohmann::ordered_json;

namespace {

class QuizService : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = &TestSettings::install(server.address(), server.address());
        core::PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.ini")));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
    }

    core::Json lastRequest() const { return core::Json::parse(server.received().last().body.toStdString()); }
    QByteArray lastPath() const { return server.received().last().path; }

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
    static OJson finished(const std::string &id, std::vector<OJson> attempts)
    {
        return {{"id", id}, {"data", {{"timestamp", attempts}}}};
    }

    ScriptedHttpServer server;
    QTemporaryDir dir;
    const core::Settings *settings = nullptr;
    QStringList log;
    core::DebugLog::Listen listen{[this](const QString &line) { log << line; }};
};

TEST_F(QuizService, FinishedQuizzesAreAskedByUserAndPartWithoutBlanksAndReadInReplyOrder)
{
    PayloadEncryptor encryptor(settings->payloadKeys.finishedQuiz);
    server.setReply(Reply::json(encryptor.listBody(std::vector<std::string>{
        encryptor.item(finished("RCPart5Quiz02", {attempt({1, 0, 1, 1}), attempt({1, 1, 1, 1})})),
        encryptor.item(std::string("not json")),                       // cannot be read: left out
        encryptor.item(OJson{{"id", 7}, {"data", {{"timestamp", OJson::array()}}}}), // id not text: left out
        encryptor.item(finished("RCPart5Quiz01", {})),
    })));
    state::RecordAnswerProvider provider;
    const auto records = QCoro::waitFor(provider.getQuizAnswerFromCloud(QStringLiteral("Part 5")));

    EXPECT_EQ(lastPath(), "/v2/test-and-quiz/user/answer-and-score/get-all");
    EXPECT_EQ(lastRequest(), core::Json::parse(R"({"request":{"id":"user-123456","part":"Part5"}})"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].id, QStringLiteral("RCPart5Quiz02"));
    ASSERT_EQ(records[0].data.timestamp.size(), 2u);
    EXPECT_EQ(records[0].data.timestamp[0].lisofscore.size(), 4u);
    EXPECT_EQ(records[1].id, QStringLiteral("RCPart5Quiz01"));
    EXPECT_TRUE(records[1].data.timestamp.empty());
}

TEST_F(QuizService, FinishedQuizzesFailToAnEmptyListWithOneLogLine)
{
    const std::vector<Reply> failures{Reply::json("{}", 500), Reply::html("<p>down</p>"), Reply::json(R"({"user": 1})"),
                                      Reply::reset()};
    for (const Reply &reply : failures) {
        server.setReply(reply);
        log.clear();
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
    EXPECT_EQ(QCoro::waitFor(provider.deleteQuizAnswerInCloud(QStringLiteral("Part7"), QStringLiteral("RCPart7Quiz03"))),
              QStringLiteral("success"));
    EXPECT_EQ(lastPath(), "/v2/test-and-quiz/user/answer-and-score/delete-quiz");
    EXPECT_EQ(lastRequest(),
              core::Json::parse(R"({"request":{"testid":"RCPart7Quiz03","id":"user-123456","part":"Part7"}})"));

    server.setReply(Reply::json("{}", 500));
    log.clear();
    EXPECT_EQ(QCoro::waitFor(provider.deleteQuizAnswerInCloud(QStringLiteral("Part7"), QStringLiteral("RCPart7Quiz03"))),
              QStringLiteral("fail"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(QStringLiteral("error ")));
}

} // namespace
