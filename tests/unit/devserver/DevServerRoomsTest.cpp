// The sign-in rooms: desktops open rooms, the phone's user reaches only its own room.
#include "ServerClient.h"

#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace quintavel::testing {
namespace {

using json = nlohmann::ordered_json;

// A desktop's room connection, recording every message it receives.
struct Desktop {
    // Returns only when the connection is open or 5 seconds have passed, and leaves the result in
    // connected. Messages are delivered while the event loop runs, so received grows only inside a
    // wait such as waitFor or qWait.
    explicit Desktop(const QUrl &server)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) {
            // With exceptions turned off, text that is not JSON is stored as a discarded value, so
            // it still counts as a message and nothing is thrown inside the signal handler.
            received.push_back(json::parse(text.toStdString(), nullptr, false));
        });
        QUrl address = server;
        // Rooms are reached at the same host and port as the HTTP endpoints; only the scheme
        // differs.
        address.setScheme(QStringLiteral("ws"));
        socket.open(address);
        connected = QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    // Returns without waiting for the server. A test that depends on the effect has to wait for
    // the reply or poll for the new state.
    void send(const char *action, const QString &roomId)
    {
        const json message{{"status", "desktop connect"}, {"action", action}, {"roomId", roomId.toStdString()}};
        socket.sendTextMessage(QString::fromStdString(message.dump()));
    }

    // Waits for `count` messages in all.
    bool waitFor(std::size_t count) { return QTest::qWaitFor([&] { return received.size() >= count; }, 5000); }

    QWebSocket socket;
    std::vector<json> received;
    bool connected = false;
};

class DevServerRoomsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.errorString().toStdString(); }

    DevServerProcess server;
};

// The ids are equally long and differ in every character, so they cannot be mistaken for one
// another even when cut short.
const QString roomA = QString(126, QLatin1Char('1'));
const QString roomB = QString(126, QLatin1Char('2'));

TEST_F(DevServerRoomsTest, ThePhonesUserReachesOnlyItsRoom)
{
    Desktop first(server.baseUrl());
    Desktop second(server.baseUrl());
    ASSERT_TRUE(first.connected && second.connected);
    first.send("create room", roomA);
    second.send("create room", roomB);
    // Opening a room is acknowledged with the notice the app ignores.
    ASSERT_TRUE(first.waitFor(1) && second.waitFor(1));
    EXPECT_EQ(first.received[0], json({{"user", "user"}}));

    EXPECT_EQ(server.newestRoom(), roomB);
    // The phone names roomA although roomB is the newest, so the user arriving at the first
    // desktop shows that a given room wins over the default choice.
    EXPECT_EQ(server.signInWithPhone(QStringLiteral("user-123456"), QStringLiteral("สมชาย ใจดี"),
                                     QStringLiteral("http://127.0.0.1/p.png"), roomA),
              0)
        << server.errorString().toStdString();
    ASSERT_TRUE(first.waitFor(2));
    EXPECT_EQ(first.received[1].dump(),
              json({{"user", {{"user", "user-123456"}, {"userName", "สมชาย ใจดี"}, {"userImage", "http://127.0.0.1/p.png"}}}}).dump());
    // A message that must not come cannot be waited for, so the loop runs for a moment and the
    // second desktop should still hold only its acknowledgement.
    QTest::qWait(200);
    EXPECT_EQ(second.received.size(), 1u);
}

TEST_F(DevServerRoomsTest, WithoutARoomThePhoneTakesTheNewestOpenOne)
{
    Desktop desktop(server.baseUrl());
    ASSERT_TRUE(desktop.connected);
    // No room is open yet and none is named, so the sign-in has nowhere to go and must end with a
    // non-zero result.
    EXPECT_NE(server.signInWithPhone(QStringLiteral("user-123456"), QStringLiteral("A"), QStringLiteral("i"), {}, 0), 0);

    // Both rooms are opened over one connection, which keeps the messages in order, so roomB is
    // certain to be the newer one.
    desktop.send("create room", roomA);
    desktop.send("create room", roomB);
    ASSERT_TRUE(desktop.waitFor(2));
    // Renewal: the old room is given up on a connection of its own, as the app does.
    Desktop renewal(server.baseUrl());
    // This connection did not open roomB, yet it may delete it. The newest room then falls back
    // from roomB to roomA, which is polled for because the server handles the message in its own
    // time.
    renewal.send("delete room", roomB);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.newestRoom() == roomA; }, 5000));

    EXPECT_EQ(server.signInWithPhone(QStringLiteral("user-123456"), QStringLiteral("A"), QStringLiteral("i")), 0);
    ASSERT_TRUE(desktop.waitFor(3));
    // Index 2 follows the two acknowledgements for roomA and roomB, so it is the user sent by the
    // phone.
    EXPECT_EQ(desktop.received[2]["user"]["user"], "user-123456");
}

TEST_F(DevServerRoomsTest, ClosedRoomsAndBadMessagesAreRefused)
{
    {
        Desktop desktop(server.baseUrl());
        desktop.send("create room", roomA);
        ASSERT_TRUE(desktop.waitFor(1));
        desktop.socket.close();
        // The room goes with its desktop's connection.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.newestRoom().isEmpty(); }, 5000));
    }
    // Naming the room does not help once it is closed: the server must not keep it or open it
    // again for the phone.
    EXPECT_NE(server.signInWithPhone(QStringLiteral("user-123456"), QStringLiteral("A"), QStringLiteral("i"), roomA, 0), 0);

    Desktop desktop(server.baseUrl());
    desktop.send("create room", roomA);
    ASSERT_TRUE(desktop.waitFor(1));
    Desktop phone(server.baseUrl());
    // In turn: text that does not parse, JSON that is not an object, a missing roomId, an unknown
    // action, and a room that is not open. The last id is just three digits, so it also shows that
    // the start of roomA is not taken for roomA.
    const char *messages[] = {
        "not json",
        R"([1, 2])",
        R"({"status": "phone connect", "action": "join room"})",
        R"({"status": "phone connect", "action": "fly", "roomId": "1"})",
        R"({"status": "phone connect", "action": "join room", "roomId": "111", "user": {"user": "u"}})",
    };
    // Counts the replies owed so far. Waiting for one more after each message ties every reply to
    // its own message and shows that the connection survives the bad ones.
    std::size_t expected = 0;
    for (const char *message : messages) {
        phone.socket.sendTextMessage(QString::fromLatin1(message));
        ASSERT_TRUE(phone.waitFor(++expected)) << message;
        EXPECT_NE(phone.received.back()["status"].get<std::string>().find("Fail"), std::string::npos) << message;
    }
    // An incomplete user never reaches the desktop.
    const json incomplete{{"status", "phone connect"}, {"action", "join room"}, {"roomId", roomA.toStdString()},
                          {"user", {{"user", "u"}, {"userName", "n"}}}};
    // The room is open and the action is valid; only userImage is missing from the user, so the
    // refusal can come from nothing else.
    phone.socket.sendTextMessage(QString::fromStdString(incomplete.dump()));
    ASSERT_TRUE(phone.waitFor(++expected));
    EXPECT_EQ(phone.received.back()["status"], "Fail : User Incomplete");
    QTest::qWait(100);
    // The single message is the acknowledgement of its own "create room", so none of the refused
    // messages was passed on.
    EXPECT_EQ(desktop.received.size(), 1u);
}

} // namespace
} // namespace quintavel::testing
