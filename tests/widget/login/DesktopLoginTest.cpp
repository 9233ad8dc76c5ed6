// The QR sign-in panel against a scripted room service and content server, with a
// test clock for the countdown.
#include "AppState.h"
#include "Eventually.h"
#include "FakeTicker.h"
#include "LoginWindow.h"
#include "ScriptedHttpServer.h"
#include "ScriptedRoomServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "screens/login/DesktopLogin.h"
#include "screens/login/QrCodeView.h"
#include "screens/tab_bar/TabBarPage.h"
#include "services/login/QR.h"
#include "services/login/WebSocketService.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using screens::DesktopLogin;
using services::QR;
using services::WebSocketService;

namespace {

QString roomMessage(const char *action, const QString &roomId)
{
    // Uses the service's own formatter, so the tests compare complete messages without repeating
    // their layout.
    return WebSocketService::roomMessage(QString::fromLatin1(action), roomId);
}

class DesktopLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSettings::install(http.address());
        // Starts without stored user data, so a value found after a sign-in was written during the
        // test.
        for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage,
                                   core::PrefKeys::userSession})
            QCoro::waitFor(core::PreferencesStore::remove(key));
        screen = new QWidget;
        auto *layout = new QVBoxLayout(screen);
        // The panel connects to the scripted room server through this address. It is parented to
        // `screen`, and a code can be read from it as soon as SetUp ends.
        panel = new DesktopLogin(rooms.url(), screen);
        layout->addWidget(panel);
        window.push(screen);
    }

    // Reads the code afresh on each call, so after a renewal it gives the new room. Keep the value
    // in a variable beforehand to compare with the old one. The panel must still exist and show a
    // valid code.
    QString roomOnScreen() const { return QR::fromJsonText(panel->codeText())->qrcode; }
    QString remaining() const { return panel->findChild<QLabel *>("timeRemaining")->text(); }
    bool landedOnHome() const
    {
        // Depth 1 means that home has replaced the sign-in screen; a tab bar pushed on top of it
        // would not count.
        return window.navigator->depth() == 1 && qobject_cast<screens::TabBarPage *>(window.navigator->top());
    }

    // Declaration order matters: the clock and servers exist before the window and outlive it, and
    // `log` outlives the listener that appends to it.
    FakeClock clock;
    ScriptedRoomServer rooms;
    ScriptedHttpServer http;
    QStringList log;
    core::DebugLog::Listen listen{[this](const QString &line) { log.append(line); }};
    LoginWindow window;
    QWidget *screen = nullptr;
    // Becomes null when the panel is deleted, which lets a test wait for that deletion.
    QPointer<DesktopLogin> panel;
};

TEST_F(DesktopLoginTest, CodeCountsDownFromSixtyThenOffersANewOne)
{
    const auto qr = QR::fromJsonText(panel->codeText());
    ASSERT_TRUE(qr.has_value());
    EXPECT_EQ(qr->qrcode.size(), 126);
    EXPECT_TRUE(qr->fromSystem);
    auto *view = panel->findChild<screens::QrCodeView *>();
    ASSERT_TRUE(view && view->isVisible());
    EXPECT_EQ(view->text(), panel->codeText());
    EXPECT_EVENTUALLY_EQ(rooms.received(), QStringList{roomMessage("create room", qr->qrcode)});

    EXPECT_EQ(remaining(), QStringLiteral("Time remaining: 60 seconds"));
    // The first tick shows 59 and the 59th shows 1. The next tick, the 60th, brings the count to 0
    // and hides the code.
    for (int left = 59; left >= 1; --left) {
        clock.advance();
        ASSERT_EQ(remaining(), QStringLiteral("Time remaining: %1 seconds").arg(left));
        ASSERT_TRUE(view->isVisible());
    }
    clock.advance();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(showsText(panel, QStringLiteral("สร้าง QR Code อีกครั้ง")));
    EXPECT_NE(visibleButton(panel, QStringLiteral("replay")), nullptr);
    // The timer is checked after a 61st tick, one past the tick that hid the code.
    clock.advance();
    EXPECT_TRUE(clock.running().isEmpty()) << "the countdown stops once at 0";
    // Expiry keeps the room: nothing was deleted.
    EXPECT_EQ(rooms.received().size(), 1);
}

TEST_F(DesktopLoginTest, RenewalDeletesTheOldRoomAndCountsANewCodeDownFromSixty)
{
    const QString first = roomOnScreen();
    // 61 ticks run the old countdown out completely: 60 to reach 0 and one more for the timer to
    // stop.
    clock.advance(61);
    QTest::mouseClick(visibleButton(panel, QStringLiteral("replay")), Qt::LeftButton);

    const QString second = roomOnScreen();
    EXPECT_NE(second, first);
    EXPECT_EQ(second.size(), 126);
    EXPECT_EQ(remaining(), QStringLiteral("Time remaining: 60 seconds"));
    EXPECT_EQ(clock.running().size(), 1) << "one running countdown per panel";
    // One tick must take off one second. If the old countdown were still running beside the new
    // one, the count would fall faster.
    clock.advance();
    EXPECT_EQ(remaining(), QStringLiteral("Time remaining: 59 seconds"));
    EXPECT_EVENTUALLY(rooms.received().contains(roomMessage("delete room", first)));
    EXPECT_EVENTUALLY(rooms.received().contains(roomMessage("create room", second)));
}

TEST_F(DesktopLoginTest, BackDeletesTheRoomOnScreenAndReturnsHome)
{
    // Taken before the click, because the panel is deleted afterwards.
    const QString room = roomOnScreen();
    clock.advance(5);
    QTest::mouseClick(visibleButton(panel, QStringLiteral("ย้อนกลับ")), Qt::LeftButton);
    EXPECT_TRUE(log.contains(QStringLiteral("Disconnecting WebSocket...")));
    EXPECT_TRUE(landedOnHome());
    // The message travels over a socket and the panel is deleted later, so both are polled, while
    // the landing on home is checked at once.
    EXPECT_EVENTUALLY(rooms.received().contains(roomMessage("delete room", room)));
    EXPECT_EVENTUALLY(panel.isNull());
}

// A user sent to a room signs in, even on the room of a code that was renewed since.
TEST_F(DesktopLoginTest, SignInOnAnEarlierRoomStoresTheUserAndLandsOnHome)
{
    http.setReply("/v2/login", ScriptedHttpServer::Reply::json(R"([{"sessionToken":"tok-42"}])"));
    // Remembered before the renewal replaces the code on screen.
    const QString first = roomOnScreen();
    // The connection must exist before a message can be sent to it by its index, 0.
    EXPECT_EVENTUALLY_EQ(rooms.connectionCount(), 1);
    panel->resetTimerAndFetch();
    EXPECT_EVENTUALLY(rooms.received().contains(roomMessage("create room", roomOnScreen())));

    // Here "user" is a plain string and not an object with an id, so it must not sign anyone in.
    rooms.sendTo(0, QStringLiteral(R"({"user":"user"})"));
    // Waiting for the log line proves that the message was received; otherwise the two checks
    // below could pass simply because it had not arrived yet.
    EXPECT_EVENTUALLY(log.contains(QStringLiteral(R"(Desktop Received from server: {"user":"user"})")));
    EXPECT_FALSE(landedOnHome());
    EXPECT_FALSE(storedPreference(core::PrefKeys::userId).has_value());

    // The inner "user" becomes the stored id, and the name and image are stored beside it. The
    // session comes from the login reply, "tok-42".
    rooms.sendTo(0, QStringLiteral(R"({"user":{"user":"U9000001","userName":"Malee","userImage":"http://img/m.png"}})"));
    EXPECT_EVENTUALLY(landedOnHome());
    EXPECT_EQ(storedPreference(core::PrefKeys::userId), QStringLiteral("U9000001"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userName), QStringLiteral("Malee"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userImage), QStringLiteral("http://img/m.png"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userSession), QStringLiteral("tok-42"));
    // One request in total, so the earlier message with the plain string did not ask for a
    // session.
    ASSERT_EQ(http.received().size(), 1);
    EXPECT_EQ(http.received().at(0).path, QByteArray("/v2/login"));
    EXPECT_EVENTUALLY(rooms.received().contains(roomMessage("delete room", first)));
    EXPECT_EVENTUALLY(clock.running().isEmpty());
}

TEST_F(DesktopLoginTest, FailedSessionRequestLeavesNoUserAndShowsHome)
{
    // The status 500 makes the session request fail after a valid user message. Home still opens,
    // but the id, name and image must not stay stored.
    http.setReply("/v2/login", ScriptedHttpServer::Reply::json(R"({"message":"down"})", 500));
    EXPECT_EVENTUALLY_EQ(rooms.connectionCount(), 1);
    rooms.sendTo(0, QStringLiteral(R"({"user":{"user":"U9000001","userName":"Malee","userImage":"http://img/m.png"}})"));
    EXPECT_EVENTUALLY(landedOnHome());
    EXPECT_TRUE(log.contains(QStringLiteral("fail")));
    for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage})
        EXPECT_FALSE(storedPreference(key).has_value()) << key.toStdString();
}

} // namespace
