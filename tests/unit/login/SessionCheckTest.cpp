// The session request of sign-in and the session check, against a scripted content server.
#include "AppState.h"
#include "ScriptedHttpServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "screens/common/CheckUserService.h"
#include "services/login/LoginService.h"
#include "services/login/SaveUserSession.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace quintavel;
using screens::CheckUserService;
using services::LoginService;
using services::SaveUserSession;
using quintavel::testing::ScriptedHttpServer;
using quintavel::testing::TestSettings;
using Reply = ScriptedHttpServer::Reply;
using quintavel::testing::storedPreference;

namespace {

// Compared as a whole, so the closing slash and space are part of the expected result.
const QString kTimeOut = QStringLiteral("Fail : Login Time Out Please Login Again / ");

// Waits for the write to finish, so the next line of a test already finds the new value. An empty
// optional removes the key, which is a different state from storing an empty text.
void store(const QString &key, const std::optional<QString> &value)
{
    if (value)
        QCoro::waitFor(core::PreferencesStore::setString(key, *value));
    else
        QCoro::waitFor(core::PreferencesStore::remove(key));
}

// Gives each test a content server of its own, a store without user keys and the listening
// section, so a test sets up only what differs from a learner who is not signed in.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server member is built before SetUp runs, so its address is known by now.
        TestSettings::install(server.address());
        for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage,
                                   core::PrefKeys::userSession})
            store(key, std::nullopt);
        // The provider is reached through a static call and is not built by the fixture, so a
        // section chosen in one test is put back here before the next.
        provider().testPart = core::TestPart::listening;
    }

    static state::TestAndQuizProvider &provider() { return state::Providers::get<state::TestAndQuizProvider>(); }

    ScriptedHttpServer server;
    QStringList log;
    // Declared after log because its callback appends to log: members are destroyed in reverse
    // order, so the listener goes while the list still exists.
    core::DebugLog::Listen listen{[this](const QString &line) { log.append(line); }};
};

TEST_F(SessionTest, SignInRequestStoresTheSessionToken)
{
    store(core::PrefKeys::userId, QStringLiteral("U1234567"));
    store(core::PrefKeys::userName, QStringLiteral("สมชาย"));
    // The token comes inside a list of one object; the same object without the list counts as a
    // failure in the next test.
    server.setReply("/v2/login", Reply::json(R"([{"sessionToken":"tok-1"}])"));

    EXPECT_EQ(QCoro::waitFor(SaveUserSession::saveUserSession()), QStringLiteral("success"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userSession), QStringLiteral("tok-1"));
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().at(0).path, QByteArray("/v2/login"));
    // Comparing the text and not the parsed JSON also fixes the order of the keys and shows that
    // the Thai name travels as plain UTF-8, without escapes.
    EXPECT_EQ(QString::fromUtf8(server.received().at(0).body),
              QStringLiteral(R"({"request":{"id":"U1234567","displayName":"สมชาย"}})"));
    // Success keeps the user, whereas a failed request removes the same key.
    EXPECT_EQ(storedPreference(core::PrefKeys::userId), QStringLiteral("U1234567"));
}

// A failed session request takes the user keys away again and keeps an earlier token.
TEST_F(SessionTest, FailedSignInRequestLeavesNoUser)
{
    // In turn: an error status, a page that is not JSON, an empty list, an object without the
    // token, a token that is a number, an object without its list, and a broken connection.
    const QList<Reply> replies = {
        Reply::json(R"({"error":"boom"})", 500),
        Reply::html("<html>maintenance</html>"),
        Reply::json("[]"),
        Reply::json(R"([{"token":"x"}])"),
        Reply::json(R"([{"sessionToken":7}])"),
        Reply::json(R"({"sessionToken":"x"})"),
        Reply::reset(),
    };
    for (const Reply &reply : replies) {
        SCOPED_TRACE(reply.body.toStdString());
        // The pass before has removed the user keys, so all four values are stored again;
        // otherwise the checks for absence would hold without the code doing anything.
        store(core::PrefKeys::userId, QStringLiteral("U1234567"));
        store(core::PrefKeys::userName, QStringLiteral("Somchai"));
        store(core::PrefKeys::userImage, QStringLiteral("http://img/u.png"));
        store(core::PrefKeys::userSession, QStringLiteral("earlier"));
        server.setReply("/v2/login", reply);
        log.clear();

        EXPECT_EQ(QCoro::waitFor(SaveUserSession::saveUserSession()), QStringLiteral("fail"));
        EXPECT_FALSE(storedPreference(core::PrefKeys::userId).has_value());
        EXPECT_FALSE(storedPreference(core::PrefKeys::userName).has_value());
        EXPECT_FALSE(storedPreference(core::PrefKeys::userImage).has_value());
        EXPECT_EQ(storedPreference(core::PrefKeys::userSession), QStringLiteral("earlier"));
        // One failure writes exactly one line, which is why the log is cleared on each pass.
        EXPECT_EQ(log.size(), 1) << log.join('\n').toStdString();
    }
}

TEST_F(SessionTest, NotSignedInNeedsNoRequest)
{
    // The three rows are an absent key, a stored but empty text, and an id of five characters. The
    // six characters of "123456" in the tests below are enough for a request to be sent.
    for (const std::optional<QString> &userId :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>("12345")}) {
        store(core::PrefKeys::userId, userId);
        EXPECT_EQ(QCoro::waitFor(CheckUserService::getUserId()), QStringLiteral("Fail : User Not Login"));
    }
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(SessionTest, ServerVerdictAndSectionGiveTheResult)
{
    struct Case {
        const char *body;
        core::TestPart part;
        const char *expected;
    };
    // The server's verdict is not enough by itself: the notSelect row gets the same success reply
    // as the two rows above it and still ends in "fail".
    const Case cases[] = {
        {R"({"status":"success"})", core::TestPart::listening, "success"},
        {R"({"status":"success"})", core::TestPart::reading, "success"},
        {R"({"status":"success"})", core::TestPart::notSelect, "fail"},
        {R"({"status":"Fail : session expired"})", core::TestPart::listening, "fail"},
        {R"({"status":"fail"})", core::TestPart::reading, "success"}, // only a capital F refuses
    };
    store(core::PrefKeys::userId, QStringLiteral("123456"));
    store(core::PrefKeys::userSession, QStringLiteral("tok-9"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // Drops the request of the row before, so that the count of one and at(0) below speak of
        // this row.
        server.clearReceived();
        server.setReply("/v2/admin/get-user-custom", Reply::json(c.body));
        provider().testPart = c.part;
        EXPECT_EQ(QCoro::waitFor(CheckUserService::getUserId()), QString::fromUtf8(c.expected));
        // Holds for the notSelect row too: the server is asked even when the section already rules
        // out success.
        ASSERT_EQ(server.received().size(), 1);
        EXPECT_EQ(QString::fromUtf8(server.received().at(0).body),
                  QStringLiteral(R"({"request":{"id":"123456","session":"tok-9"}})"));
    }
}

TEST_F(SessionTest, MissingTokenIsSentAsTheTextNull)
{
    // SetUp removed the session key and nothing stores it here, so the body carries the four
    // letters as a JSON string, not a JSON null.
    store(core::PrefKeys::userId, QStringLiteral("123456"));
    server.setReply("/v2/admin/get-user-custom", Reply::json(R"({"status":"success"})"));
    EXPECT_EQ(QCoro::waitFor(CheckUserService::getUserId()), QStringLiteral("success"));
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(QString::fromUtf8(server.received().at(0).body),
              QStringLiteral(R"({"request":{"id":"123456","session":"null"}})"));
}

TEST_F(SessionTest, FailedRequestGivesTheTimeOutText)
{
    // The first reply has a body that would count as success, so its status of 500 alone must make
    // it fail. The third is valid JSON but a list where an object is needed.
    const QList<Reply> replies = {Reply::json(R"({"status":"success"})", 500), Reply::html("<p>hi</p>"),
                                  Reply::json(R"(["success"])"), Reply::reset()};
    for (const Reply &reply : replies) {
        SCOPED_TRACE(reply.body.toStdString());
        server.setReply("/v2/admin/get-user-custom", reply);
        log.clear();
        // Called directly with its section, token and id, so this test has no need of stored user
        // keys.
        EXPECT_EQ(QCoro::waitFor(LoginService::verifySession(core::TestPart::listening, "tok", "123456")),
                  kTimeOut);
        ASSERT_EQ(log.size(), 1);
        // Only the start is compared, because the rest of the line may differ with the kind of
        // failure.
        EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("error "))) << log.at(0).toStdString();
    }
}

TEST_F(SessionTest, UnreachableServerGivesTheTimeOutText)
{
    // Replaces the address that SetUp installed. Port 1 on the loopback address normally has no
    // listener, so the connection is refused at once.
    TestSettings::install(QStringLiteral("http://127.0.0.1:1"));
    store(core::PrefKeys::userId, QStringLiteral("123456"));
    // getUserId hands the time-out text on unchanged, while a refusal by the server becomes a
    // plain "fail".
    EXPECT_EQ(QCoro::waitFor(CheckUserService::getUserId()), kTimeOut);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("error ")));
}

} // namespace
