// The signed-in gate, the not-signed-in screen and the shared dialogs, as a learner meets them.
#include "Eventually.h"
#include "FakeUrlOpener.h"
#include "LoginWindow.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/common/CheckUserService.h"
#include "screens/common/CustomDialog.h"
#include "screens/common/GetUserId.h"
#include "screens/login/DesktopLogin.h"
#include "screens/login/LoginPage.h"
#include "screens/login/LoginRequest.h"
#include "screens/tab_bar/TabBarPage.h"
#include "services/login/QR.h"
#include "ui/AlertDialog.h"
#include "ui/BottomNavBar.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using screens::CheckUserService;
using screens::CustomDialog;

namespace {

// Waits for the store, so a gate pushed next sees the new state. No id means the key is removed,
// not set to an empty text.
void storeUserId(const std::optional<QString> &userId)
{
    if (userId)
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, *userId));
    else
        QCoro::waitFor(core::PreferencesStore::remove(core::PrefKeys::userId));
}

// Finds the text by object name, not by visibility. Without such a label the result is an empty
// string, so a comparison fails instead of crashing.
QString dialogContent(ui::ModalOverlay *dialog)
{
    auto *content = dialog->findChild<QLabel *>(QStringLiteral("dialogContent"));
    return content ? content->text() : QString();
}

// Member order matters here: `listen` writes to `log`, so it is declared after it and destroyed
// before it. `window` comes last and is torn down first, while the opener and the log still exist.
class UserDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = TestSettings::install(QStringLiteral("http://127.0.0.1:1"));
        // Links the dialogs open are recorded by the fixture's `opener` instead of starting a
        // browser.
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kUrlOpener), &opener);
    }

    core::Settings settings;
    FakeUrlOpener opener;
    QStringList log;
    core::DebugLog::Listen listen{[this](const QString &line) { log.append(line); }};
    LoginWindow window;
};

TEST_F(UserDialogsTest, GateShowsThePageForAnyStoredUserIdAndTheSignInScreenOtherwise)
{
    struct Case {
        std::optional<QString> userId;
        bool page;
    };
    // "12345" is there beside "U1234567" to show that the form of the id does not matter to the
    // gate, only that one is stored.
    for (const Case &c : {Case{std::nullopt, false}, Case{QStringLiteral("12345"), true},
                          Case{QStringLiteral("U1234567"), true}}) {
        SCOPED_TRACE(c.userId.value_or("(none)").toStdString());
        storeUserId(c.userId);
        // Created before the gate, which gets it only if it calls the builder. Without a stored id
        // the page keeps no parent, hence the delete at the end of the loop.
        auto *page = new QLabel(QStringLiteral("analytics page"));
        auto *gate = new screens::GetUserId([page] { return page; });
        window.push(gate);
        // The id is read asynchronously, and "gateWaiting" names what the gate shows until then.
        // Checking earlier would find neither the page nor the sign-in screen.
        EXPECT_EVENTUALLY(gate->current() && gate->current()->objectName() != QStringLiteral("gateWaiting"));
        EXPECT_EQ(showsText(gate, QStringLiteral("analytics page")), c.page);
        EXPECT_EQ(showsText(gate, QStringLiteral("ไม่สามารถดึงข้อมูลได้")), !c.page);
        EXPECT_EQ(showsText(gate, QStringLiteral("กรุณาเข้าสู่ระบบก่อน")), !c.page);
        EXPECT_EQ(visibleButton(gate, QStringLiteral("เข้าสู่ระบบ")) != nullptr, !c.page);
        if (!c.page)
            window.screenshot(QStringLiteral("login-request"));
        window.navigator->pop();
        if (!c.page)
            delete page;
    }
}

TEST_F(UserDialogsTest, SignInButtonOpensTheSignInPageWithAFreshCode)
{
    storeUserId(std::nullopt);
    auto *gate = new screens::GetUserId([] { return new QLabel(QStringLiteral("profile")); });
    window.push(gate);
    QAbstractButton *signIn = nullptr;
    // The condition assigns on each poll, so `signIn` holds the button as soon as the gate has
    // finished reading and shows it.
    EXPECT_EVENTUALLY((signIn = visibleButton(gate, QStringLiteral("เข้าสู่ระบบ"))) != nullptr);
    QTest::mouseClick(signIn, Qt::LeftButton);

    auto *page = qobject_cast<screens::LoginPage *>(window.navigator->top());
    ASSERT_NE(page, nullptr);
    auto *panel = page->findChild<screens::DesktopLogin *>();
    ASSERT_NE(panel, nullptr);
    // Parses the panel's text as a phone would after scanning, so the code has to be valid JSON
    // for a QR value and not just some text.
    const auto qr = services::QR::fromJsonText(panel->codeText());
    ASSERT_TRUE(qr.has_value());
    EXPECT_EQ(qr->qrcode.size(), 126);
    EXPECT_TRUE(showsText(page, QStringLiteral("Time remaining: 60 seconds")));
}

// "ลอคอิน" closes the dialog before the not-signed-in screen shows; leaving that screen
// returns to the one that showed the dialog.
TEST_F(UserDialogsTest, SignInDialogRunsTheReasonIntoItsLastPhrase)
{
    auto *screen = window.push(new QLabel(QStringLiteral("quiz parts")));
    // The login dialog adds no blank between the reason and its last phrase, so the one in the
    // expected text is the reason's own trailing blank. The access dialog does add one: "fail"
    // turns into "fail โปรดติดต่อแอดมิน".
    const QString reason = QStringLiteral("Fail : Login Time Out Please Login Again / ");
    // The dialog is already open when this returns, and the task completes once it has closed.
    // That is why the test looks at the overlay right away but polls `shown` after closing it.
    auto shown = CheckUserService::showLoginDialog(screen, reason);
    auto *dialog = topOverlay(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText(dialog, QStringLiteral("ต้องการการลอคอินสู่ระบบ")));
    EXPECT_EQ(dialogContent(dialog),
              QStringLiteral("เหตุผลคือ Fail : Login Time Out Please Login Again / โปรดติดต่อแอดมิน"));
    EXPECT_FALSE(dialog->isBarrierDismissible());
    window.screenshot(QStringLiteral("login-dialog"));
    // Escape is the keyboard's "ปิด": the dialog closes and the screen stays.
    QPointer<ui::ModalOverlay> closing(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(closing.isNull() || !closing->isOpen());
    EXPECT_EVENTUALLY(shown.isReady());
    EXPECT_EQ(window.navigator->top(), screen);

    shown = CheckUserService::showLoginDialog(screen, reason);
    dialog = topOverlay(screen);
    ASSERT_NE(dialog, nullptr);
    QPointer<ui::ModalOverlay> guard(dialog);
    QTest::mouseClick(visibleButton(dialog, QStringLiteral("ลอคอิน")), Qt::LeftButton);
    EXPECT_TRUE(guard.isNull() || !guard->isOpen());
    // The task completes while the sign-in request screen is still on top, so a caller awaiting
    // the dialog is not held up until the learner leaves that screen.
    EXPECT_EVENTUALLY(shown.isReady());
    auto *request = qobject_cast<screens::LoginRequest *>(window.navigator->top());
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(ui::ModalOverlay::openOverlays(screen).isEmpty());

    // The screen that showed the dialog stayed below in the navigator, so leaving the request
    // brings back the same widget.
    QTest::keyClick(request, Qt::Key_Escape);
    EXPECT_EQ(window.navigator->top(), screen);
}

TEST_F(UserDialogsTest, AccessDialogOpensTheAdminChat)
{
    auto *screen = window.push(new QLabel(QStringLiteral("test detail")));
    for (const bool canOpen : {true, false}) {
        SCOPED_TRACE(canOpen);
        // The fake decides whether a link can be opened. The second round covers the failure,
        // where the only trace is a log line with the address.
        opener.canOpen = canOpen;
        // Both lists belong to the fixture and outlive a round; the link recorded in the first
        // would break the isEmpty() check in the second.
        opener.opened.clear();
        log.clear();
        auto shown = CheckUserService::showAccessDenyDialog(screen, QStringLiteral("fail"));
        auto *dialog = topOverlay(screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(showsText(dialog, QStringLiteral("คุณไม่ได้เข้าถึงเนื้อหาได้")));
        EXPECT_EQ(dialogContent(dialog), QStringLiteral("เหตุผลคือ fail โปรดติดต่อแอดมิน"));
        QTest::mouseClick(visibleButton(dialog, QStringLiteral("แชทกับแอดมิน")), Qt::LeftButton);
        EXPECT_EVENTUALLY(shown.isReady());
        if (canOpen) {
            EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(settings.chatLinks.accessDialog)});
        } else {
            EXPECT_TRUE(opener.opened.isEmpty());
            EXPECT_TRUE(log.contains(QStringLiteral("Could not launch ") + settings.chatLinks.accessDialog));
        }
    }
}

TEST_F(UserDialogsTest, LoadingDialogStaysUntilItsCallerClosesIt)
{
    auto *screen = window.push(new QLabel(QStringLiteral("quiz parts")));
    // This returns the dialog itself, not a task, since the caller has to close it. The QPointer
    // turns null when the dialog is deleted, which the last check waits for.
    QPointer<ui::AlertDialog> loading = CheckUserService::showLoading(screen);
    ASSERT_TRUE(loading && loading->isOpen());
    EXPECT_TRUE(showsText(loading, QStringLiteral("Loading")));
    // Tries the two ways a learner could dismiss a dialog: the Escape key, and a click at (3, 3),
    // in the corner outside the box.
    QTest::keyClick(loading, Qt::Key_Escape);
    QTest::mouseClick(loading, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(loading && loading->isOpen());
    // Closing from code still works, and the dialog is deleted afterwards without the caller doing
    // it.
    loading->done(0);
    EXPECT_EVENTUALLY(loading.isNull());
}

TEST_F(UserDialogsTest, CustomDialogKeepsTheCallersActionsAndClosesOnATapOutside)
{
    auto *screen = window.push(new QLabel(QStringLiteral("quizzes")));
    QStringList pressed;
    // The callbacks hold `pressed` by reference, so it has to outlive both dialogs; each is
    // awaited before the test ends.
    const QList<CustomDialog::Action> actions = {
        {QStringLiteral("ลบ"), [&] { pressed << "delete"; }},
        {QStringLiteral("ยกเลิก"), [&] { pressed << "cancel"; }},
    };

    auto first = CustomDialog::showCustomDialog(actions, QStringLiteral("ลบข้อมูลนี้?"), screen,
                                                QStringLiteral("Delete"));
    auto *dialog = topOverlay(screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText(dialog, QStringLiteral("Delete")));
    EXPECT_EQ(dialogContent(dialog), QStringLiteral("ลบข้อมูลนี้?"));
    auto *left = visibleButton(dialog, QStringLiteral("ลบ"));
    auto *right = visibleButton(dialog, QStringLiteral("ยกเลิก"));
    ASSERT_TRUE(left && right);
    // Positions are mapped into the dialog because x() is relative to each button's own parent.
    // The actions must appear in list order, from left to right.
    EXPECT_LT(left->mapTo(dialog, QPoint()).x(), right->mapTo(dialog, QPoint()).x());
    QTest::mouseClick(right, Qt::LeftButton);
    // The result is the index of the pressed action in the list: "ยกเลิก" is the second, so 1. Its
    // callback has run by then, and the other one has not.
    EXPECT_EQ(QCoro::waitFor(std::move(first)), 1);
    EXPECT_EQ(pressed, QStringList{"cancel"});

    auto second = CustomDialog::showCustomDialog(actions, QStringLiteral("x"), screen, QStringLiteral("t"));
    QTest::mouseClick(topOverlay(screen), Qt::LeftButton, {}, QPoint(3, 3));
    // A tap outside gives kDismissed instead of an index and runs no callback, so `pressed` still
    // holds only the entry from the first dialog.
    EXPECT_EQ(QCoro::waitFor(std::move(second)), ui::ModalOverlay::kDismissed);
    EXPECT_EQ(pressed, QStringList{"cancel"});
}

TEST_F(UserDialogsTest, AnalyticsAndProfileTabsNeedAStoredUserId)
{
    struct Case {
        std::optional<QString> userId;
        bool page;
    };
    for (const Case &c : {Case{std::nullopt, false}, Case{QStringLiteral("12345"), true}}) {
        storeUserId(c.userId);
        for (const QString &tab : {QStringLiteral("Analytics"), QStringLiteral("Profile")}) {
            SCOPED_TRACE((tab + " " + c.userId.value_or("(none)")).toStdString());
            auto *tabs = new screens::TabBarPage;
            // A new tab page for each combination means that its gate reads the id stored for this
            // case and keeps nothing from the one before.
            window.navigator->replaceAll(tabs);
            auto *tabButton = visibleButton(tabs->bar(), tab);
            ASSERT_NE(tabButton, nullptr);
            QTest::mouseClick(tabButton, Qt::LeftButton);
            auto *gate = qobject_cast<screens::GetUserId *>(tabs->currentPage());
            ASSERT_NE(gate, nullptr);
            EXPECT_EVENTUALLY(gate->current()->objectName() != QStringLiteral("gateWaiting"));
            // With an id stored, the page is recognised by a label equal to the tab's name. The
            // search starts at the gate, so the tab bar's own caption cannot satisfy it.
            EXPECT_EQ(showsText(gate, tab), c.page);
            EXPECT_EQ(showsText(gate, QStringLiteral("กรุณาเข้าสู่ระบบก่อน")), !c.page);
            // The tab bar stays usable around the stand-in.
            QTest::mouseClick(visibleButton(tabs->bar(), QStringLiteral("Home")), Qt::LeftButton);
            EXPECT_EQ(tabs->selectedIndex(), screens::TabBarPage::Home);
        }
    }
}

} // namespace
