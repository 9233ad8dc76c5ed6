/*
 * Runs WebSocketService against a scripted room server and, for the complete sign-in, a scripted
 * HTTP server as well. A test opens a room, lets the server push messages into that connection,
 * and then reads the effects from the preference store, the captured log and the signInFinished
 * signal. Socket traffic needs a running event loop, so each test waits for a connection or
 * message to arrive before it relies on it. The store outlives a single test, so the fixture
 * removes the user keys first.
 */
#include "Eventually.h"
#include "ScriptedHttpServer.h"
#include "ScriptedRoomServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/LogExcerpt.h"
#include "core/PreferencesStore.h"
#include "services/login/WebSocketService.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
using services::WebSocketService;
using quintavel::testing::ScriptedHttpServer;
using quintavel::testing::ScriptedRoomServer;
using quintavel::testing::TestSettings;

namespace {

// Blocks until the read is done; an empty optional means that the key is not stored.
std::optional<QString> storedValue(const QString &key)
{
    return QCoro::waitFor(core::PreferencesStore::getString(key));
}

class WebSocketServiceTest : public ::testing::Test {
protected:
    // No settings are installed here, so a test whose sign-in reaches the HTTP request has to
    // install them itself.
    void SetUp() override
    {
        for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage,
                                   core::PrefKeys::userSession})
            QCoro::waitFor(core::PreferencesStore::remove(key));
    }

    ScriptedRoomServer server;
    QStringList log;
    // Stands after log so that it is destroyed first, as its callback writes to that list.
    core::DebugLog::Listen listen{[this](const QString &line) { log.append(line); }};
};

TEST_F(WebSocketServiceTest, OpensTheRoomAndClosesIt)
{
    WebSocketService service(server.url());
    service.connectDesktopApp(QStringLiteral("123"));
    // Checked without waiting, so the line must be written during the call itself. value(0) gives
    // an empty text on an empty log, where at(0) would be out of range.
    EXPECT_EQ(log.value(0), QStringLiteral("connect socket"));
    EXPECT_EVENTUALLY_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().at(0),
              QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"123"})"));

    service.disconnect();
    EXPECT_EQ(log.last(), QStringLiteral("Disconnecting WebSocket..."));
}

TEST_F(WebSocketServiceTest, DeleteRoomUsesAConnectionOfItsOwn)
{
    WebSocketService service(server.url());
    service.connectDesktopApp(QStringLiteral("555"));
    EXPECT_EVENTUALLY_EQ(server.received().size(), 1);
    // Waiting for the create message first fixes the order, so the delete message is sure to be
    // the second one received.
    service.deleteRoom(QStringLiteral("555"));
    EXPECT_EVENTUALLY_EQ(server.received().size(), 2);
    EXPECT_EQ(server.received().at(1),
              QStringLiteral(R"({"status":"desktop connect","action":"delete room","roomId":"555"})"));
    // The room's connection was already open, and the count of 2 shows that the delete message did
    // not reuse it.
    EXPECT_EQ(server.connectionCount(), 2);
}

// Messages that are not a complete sign-in leave the store as it was and do not end the
// sign-in; each is still logged as received.
TEST_F(WebSocketServiceTest, MessagesOtherThanACompleteSignInChangeNothing)
{
    WebSocketService service(server.url());
    QSignalSpy finished(&service, &WebSocketService::signInFinished);
    service.connectDesktopApp(QStringLiteral("9"));
    // sendTo(0, ...) addresses the first connection, which has to exist before anything is sent.
    EXPECT_EVENTUALLY_EQ(server.connectionCount(), 1);

    // The rows cover a user that is text or a number and not an object, text that is not JSON, a
    // list, an object lacking userImage or the id, a userImage that is a number, and a message
    // without any user.
    const QStringList messages = {
        R"({"user":"user"})",
        "not json at all",
        R"(["user"])",
        R"({"user":{"user":"U1234567","userName":"Somchai"}})",
        R"({"user":{"user":"U1234567","userName":"Somchai","userImage":42}})",
        R"({"user":{"userName":"Somchai","userImage":"http://img"}})",
        R"({"user":17})",
        R"({"status":"success"})",
    };
    for (const QString &message : messages)
        server.sendTo(0, message);
    // Once as many lines are logged as messages were sent, all of them have reached the service.
    EXPECT_EVENTUALLY_EQ(log.filter(QStringLiteral("Desktop Received from server: ")).size(), messages.size());
    for (const QString &message : messages)
        EXPECT_TRUE(log.contains(QStringLiteral("Desktop Received from server: ") + message))
            << message.toStdString();

    // Keeps the event loop running a little longer, so that a signal or store write still on its
    // way would show up; checking at once could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(finished.size(), 0);
    for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage})
        EXPECT_FALSE(storedValue(key).has_value()) << key.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Sign-in message: userImage is missing or not text")));
    EXPECT_TRUE(log.contains(QStringLiteral("Sign-in message: user is missing or not text")));
    // contains compares whole lines, so the longer "user is missing or not text" cannot satisfy
    // this check.
    EXPECT_TRUE(log.contains(QStringLiteral("Sign-in message: user is missing"))); // no user member at all
    // The room stays open: only "create room" was sent.
    EXPECT_EQ(server.received().size(), 1);
}

// A huge message from the room is logged cut short, with how much was left out.
TEST_F(WebSocketServiceTest, AHugeMessageIsLoggedCutToABoundedLength)
{
    WebSocketService service(server.url());
    service.connectDesktopApp(QStringLiteral("10"));
    EXPECT_EVENTUALLY_EQ(server.connectionCount(), 1);
    // The opening part has 17 characters, which makes 200017 in all. The JSON is never closed, so
    // it cannot count as a sign-in either.
    const QString huge = QStringLiteral(R"({"user":{"user":")") + QString(200000, QLatin1Char('x'));
    server.sendTo(0, huge);
    EXPECT_EVENTUALLY_EQ(log.filter(QStringLiteral("Desktop Received from server: ")).size(), 1);
    const QString line = log.filter(QStringLiteral("Desktop Received from server: ")).first();
    EXPECT_LT(line.size(), 1000);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Desktop Received from server: ") + huge.left(100)));
    // The number is what was left out: 200017 less the kLogExcerptLength characters that were
    // kept.
    EXPECT_TRUE(line.endsWith(QStringLiteral("(%1 more characters)").arg(huge.size() - core::kLogExcerptLength)));
}

TEST_F(WebSocketServiceTest, CompleteSignInStoresTheUserRequestsASessionAndDeletesTheRoom)
{
    ScriptedHttpServer http;
    // Has to come before the sign-in message, because the service then sends the session request
    // by itself.
    TestSettings::install(http.address());
    http.setReply("/v2/login", ScriptedHttpServer::Reply::json(R"([{"sessionToken":"tok-7"}])"));

    WebSocketService service(server.url());
    // The spy is connected before the room opens, so the signal cannot slip past it.
    QSignalSpy finished(&service, &WebSocketService::signInFinished);
    service.connectDesktopApp(QStringLiteral("777"));
    EXPECT_EVENTUALLY_EQ(server.connectionCount(), 1);
    server.sendTo(0, QStringLiteral(R"({"user":{"user":"U7654321","userName":"Nok","userImage":"http://img/n.png"}})"));

    // The signal marks the point at which the user and the token are stored, so the checks below
    // read the store without further waiting.
    EXPECT_EVENTUALLY_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("success"));
    EXPECT_EQ(storedValue(core::PrefKeys::userId), QStringLiteral("U7654321"));
    EXPECT_EQ(storedValue(core::PrefKeys::userName), QStringLiteral("Nok"));
    EXPECT_EQ(storedValue(core::PrefKeys::userImage), QStringLiteral("http://img/n.png"));
    EXPECT_EQ(storedValue(core::PrefKeys::userSession), QStringLiteral("tok-7"));
    EXPECT_TRUE(log.contains(QStringLiteral("success")));
    // The delete message travels over another connection and may arrive after the signal, so it
    // gets a wait of its own.
    EXPECT_EVENTUALLY(server.received().contains(WebSocketService::roomMessage(QStringLiteral("delete room"), "777")));
}

} // namespace
