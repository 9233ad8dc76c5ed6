// The Profile tab and the options page as a learner uses them: the id dialog and its copy
// button, every options entry, account deletion and sign-out, with fakes of the browser,
// the clipboard and the credential store.
#include "AppState.h"
#include "Eventually.h"
#include "FakeClipboard.h"
#include "FakeSecretStore.h"
#include "FakeUrlOpener.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/common/GetUserId.h"
#include "screens/profile/ProfileImage.h"
#include "screens/profile/ProfilePage.h"
#include "screens/settings/SettingCollectionView.h"
#include "screens/settings/SettingPage.h"
#include "screens/tab_bar/TabBarPage.h"
#include "ui/AlertDialog.h"
#include "ui/BottomNavBar.h"
#include "ui/CardButton.h"
#include "ui/Icon.h"
#include "ui/IconButton.h"
#include "ui/MessageBar.h"
#include "ui/ModalOverlay.h"
#include "ui/TopBar.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
namespace PrefKeys = core::PrefKeys;
using core::PreferencesStore;
using quintavel::testing::storedPreference;

namespace {

// Runs the signed-in tab bar against fakes that the fixture publishes as services, and checks each
// action by what reached the fakes, the preferences and the screen stack. The fixture stores a
// complete learner before it builds the tab bar, so the Profile tab finds one when it is selected.
// Tests reach the options page through the helpers, which wait for the profile card first.
// Sign-out is judged by which preference keys remain and by a new tab bar page replacing the old
// one.
const QString kUserId = QStringLiteral("Uf3b2c8d1e9a7");

// Owns the fakes whose addresses are published, so they have to stay alive as long as any screen
// may use them; TearDown ends the screens and withdraws the addresses before the members are
// destroyed.
struct Profile : ::testing::Test {
    support::FakeUrlOpener browser;
    support::FakeClipboard clipboard;
    support::FakeSecretStore secrets;
    std::unique_ptr<support::ScreenHost> host;
    QTemporaryDir dir;
    QStringList log;
    std::unique_ptr<core::DebugLog::Listen> listen;
    screens::TabBarPage *tabs = nullptr;

    void SetUp() override
    {
        support::TestSettings::install(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("http://127.0.0.1:9"));
        auto &services = support::TestEnvironment::services();
        services.publish(api::services::kUrlOpener, &browser);
        services.publish(api::services::kClipboard, &clipboard);
        services.publish(api::services::kSecretStore, &secrets);
        PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.ini")));
        // Stores four user keys and two test keys. The sign-out test relies on this split: the
        // first four must go and the last two must stay.
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QString>>{
                 {PrefKeys::userId, kUserId},
                 {PrefKeys::userName, QStringLiteral("สมหญิง รักเรียน")},
                 {PrefKeys::userImage, QStringLiteral("http://127.0.0.1:9/me.png")},
                 {PrefKeys::userSession, QStringLiteral("session-token")},
                 {PrefKeys::testId, QStringLiteral("ReadingTest01")},
                 {PrefKeys::testCache, QStringLiteral("{\"testTitle\":\"Reading 1\"}")}})
            QCoro::waitFor(PreferencesStore::setString(key, value));
        // Starts listening only after the preferences are written, so the log holds nothing from
        // the preparation.
        listen = std::make_unique<core::DebugLog::Listen>([this](const QString &line) { log << line; });
        host = std::make_unique<support::ScreenHost>();
        // Kept as a plain pointer so that a test can tell this first page from the one sign-out
        // creates.
        tabs = new screens::TabBarPage;
        host->navigator()->replaceAll(tabs);
    }

    void TearDown() override
    {
        // The screens go first, while the services they may still call are published. Only then
        // are the fakes withdrawn, so the registry is not left with pointers to destroyed members.
        host.reset();
        auto &services = support::TestEnvironment::services();
        for (const char *name : {api::services::kUrlOpener, api::services::kClipboard, api::services::kSecretStore})
            services.publish(QString::fromLatin1(name), nullptr);
    }

    // The Profile tab with the learner shown.
    screens::ProfileImage *openProfile()
    {
        // The card appears only some time after the tab is selected, so it is looked up again on
        // each try, and being found is not enough until it is also visible. Null on a timeout.
        tabs->selectTab(screens::TabBarPage::Profile);
        screens::ProfileImage *card = nullptr;
        EXPECT_EVENTUALLY((card = tabs->currentPage()->findChild<screens::ProfileImage *>()) && card->isVisible());
        return card;
    }

    screens::SettingPage *openOptions()
    {
        // Called for its waiting: the settings button can be pressed only once the profile page is
        // there.
        openProfile();
        auto *page = tabs->currentPage()->findChild<screens::ProfilePage *>();
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        QTest::mouseClick(page->settingsButton(), Qt::LeftButton);
        return qobject_cast<screens::SettingPage *>(host->navigator()->top());
    }

    // Searches the overlays open over this window by object name. Null means that no such dialog
    // is open, which the tests also use to wait for one to close.
    ui::AlertDialog *dialog(const char *name) const
    {
        for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
            if (overlay->objectName() == QLatin1String(name))
                return qobject_cast<ui::AlertDialog *>(overlay);
        return nullptr;
    }

    // Matches the caption exactly and needs a dialog that is not null, so callers assert on the
    // dialog first.
    QPushButton *action(ui::AlertDialog *d, const QString &text) const
    {
        for (auto *button : d->findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    ui::CardButton *entry(screens::SettingPage *page, const QString &label) const
    {
        for (auto *card : page->list()->cards())
            if (card->accessibleName() == label)
                return card;
        return nullptr;
    }

    // True once the stack holds a single tab bar page, on Home, that is not the page from SetUp.
    // The old page may already be gone, so its pointer is only compared and never followed.
    bool signedOutOnHome() const
    {
        auto *fresh = qobject_cast<screens::TabBarPage *>(host->navigator()->top());
        return host->navigator()->depth() == 1 && fresh && fresh != tabs &&
               fresh->selectedIndex() == screens::TabBarPage::Home;
    }
};

TEST_F(Profile, TheIdDialogCopiesExactlyTheStoredIdAndCloses)
{
    auto *card = openProfile();
    ASSERT_NE(card, nullptr);
    // Closing comes before copying on purpose: the close round checks that no message bar is up,
    // and the bar from a copy could still be showing.
    for (const QString &pressed : {QStringLiteral("ปิด"), QStringLiteral("คัดลอก")}) {
        SCOPED_TRACE(pressed.toStdString());
        // A known text distinguishes an untouched clipboard from one that was emptied or filled
        // with the id.
        clipboard.setText(QStringLiteral("before"));
        QTest::mouseClick(card->showIdButton(), Qt::LeftButton);
        auto *d = dialog("userIdDialog");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isBarrierDismissible());
        auto *id = d->findChild<QLabel *>(QStringLiteral("userIdText"));
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->text(), kUserId);
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("My ID"));
        host->screenshot(QStringLiteral("profile-id-dialog"));
        QTest::mouseClick(action(d, pressed), Qt::LeftButton);
        EXPECT_EVENTUALLY(dialog("userIdDialog") == nullptr);
        if (pressed == QStringLiteral("คัดลอก")) {
            EXPECT_EQ(clipboard.text(), kUserId);
            auto *bar = ui::MessageBar::current(host->window());
            // The bar is checked for null before its text is read; it has to be up by the time the
            // dialog has gone.
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->text(), QStringLiteral("Copied to Clipboard"));
        } else {
            EXPECT_EQ(clipboard.text(), QStringLiteral("before"));
            EXPECT_EQ(ui::MessageBar::current(host->window()), nullptr);
        }
    }
    host->screenshot(QStringLiteral("profile"));
}

// Without a clipboard service (a host that registered none) nothing is copied, and the
// learner is not told otherwise.
TEST_F(Profile, WithoutAClipboardTheCopySaysItDidNotCopy)
{
    // Takes back what SetUp published, before the dialog is opened, so the copy button finds no
    // clipboard.
    support::TestEnvironment::services().publish(QString::fromLatin1(api::services::kClipboard), nullptr);
    auto *card = openProfile();
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card->showIdButton(), Qt::LeftButton);
    auto *d = dialog("userIdDialog");
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(action(d, QStringLiteral("คัดลอก")), Qt::LeftButton);
    // The dialog closes even though the copy failed; only the message differs from the successful
    // case.
    EXPECT_EVENTUALLY(dialog("userIdDialog") == nullptr);
    auto *bar = ui::MessageBar::current(host->window());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("คัดลอกไม่สำเร็จ"));
}

TEST_F(Profile, OptionsEntriesRunTheirActionsInOrder)
{
    auto *page = openOptions();
    ASSERT_NE(page, nullptr);
    host->screenshot(QStringLiteral("options"));
    // The expected addresses come from the same settings the screen uses, so the table below holds
    // no fixed links.
    const auto settings = core::Settings::current();
    const QStringList labels{"Setting", "แชทกับเรา", "สอนใช้งาน", "Term of Use", "Privacy Policy", "ลบ Account", "Logout"};
    const QStringList icons{"cog", "chat", "tooltip-question-outline", "check-decagram", "vpn", "account", "logout"};
    // Must hold before the loop, which indexes the cards by the position of the labels.
    ASSERT_EQ(page->list()->cards().size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        auto *card = page->list()->cards().at(i);
        EXPECT_EQ(card->accessibleName(), labels.at(i));
        auto *icon = card->findChild<ui::IconLabel *>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->iconName(), icons.at(i));
        // A card could carry the right icon name without there being an icon of that name to draw,
        // so the name is looked up as well.
        EXPECT_TRUE(ui::Icon::exists(icons.at(i))) << icons.at(i).toStdString();
    }

    // One entry of the options page with its whole visible effect: an address, a log line or
    // neither. An empty string stands for none.
    struct Case {
        const char *label;
        QString opened;    // the address handed to the browser, or none
        QString logLine;   // the one log line, or none
    };
    // The tutorial entry opens nothing and logs the launch line with no address after it. Deletion
    // and logout are left out because they do change the screen, and they have tests of their own.
    const Case cases[] = {
        {"Setting", {}, {}},
        {"แชทกับเรา", settings.chatLinks.settingsContact, {}},
        {"สอนใช้งาน", {}, QStringLiteral("Could not launch ")},
        {"Term of Use", settings.termsPage, {}},
        {"Privacy Policy", settings.privacyPage, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        browser.opened.clear();
        log.clear();
        QTest::mouseClick(entry(page, QString::fromUtf8(c.label)), Qt::LeftButton);
        // Runs queued events first, so that work a click has only scheduled is done before the
        // checks that nothing else happened.
        QCoreApplication::processEvents();
        // Whole lists are compared, so a second opening or an extra log line fails as well as a
        // missing one.
        EXPECT_EQ(browser.opened, c.opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(c.opened)});
        EXPECT_EQ(log, c.logLine.isEmpty() ? QStringList{} : QStringList{c.logLine});
        // Nothing else moves: the options page stays, no dialog, the learner stays signed in.
        EXPECT_EQ(host->navigator()->top(), page);
        EXPECT_TRUE(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
        EXPECT_EQ(storedPreference(PrefKeys::userId), kUserId);
    }

    // Its close button returns to the Profile tab.
    QTest::mouseClick(page->topBar()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(host->navigator()->top(), tabs);
}

TEST_F(Profile, CancellingAccountDeletionKeepsTheLearnerSignedIn)
{
    auto *page = openOptions();
    ASSERT_NE(page, nullptr);
    // All three ways run on the same options page, so each round has to end with the dialog closed
    // for the next click to open a new one.
    for (const char *how : {"ยกเลิก", "Escape", "tap outside"}) {
        SCOPED_TRACE(how);
        QTest::mouseClick(entry(page, QStringLiteral("ลบ Account")), Qt::LeftButton);
        auto *d = dialog("accountDeleteDialog");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("ต้องการลบ Account"));
        // The order matters to the rest of the test and to the sign-out test: button 0 deletes and
        // button 1 cancels.
        EXPECT_EQ(d->actionButton(0)->text(), QStringLiteral("ลบบัญชี"));
        EXPECT_EQ(d->actionButton(1)->text(), QStringLiteral("ยกเลิก"));
        if (QString::fromUtf8(how) == QStringLiteral("ยกเลิก")) {
            host->screenshot(QStringLiteral("options-delete-account"));
            QTest::mouseClick(d->actionButton(1), Qt::LeftButton);
            EXPECT_EVENTUALLY(dialog("accountDeleteDialog") == nullptr);
        } else if (QString::fromUtf8(how) == QStringLiteral("Escape")) {
            // Escape works like the cancel button here: the dialog closes and nothing is deleted.
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_EVENTUALLY(dialog("accountDeleteDialog") == nullptr);
        } else {
            // A tap outside leaves the dialog up; "ยกเลิก" then closes it.
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
            QCoreApplication::processEvents();
            // Comparing with the same pointer shows that the dialog stayed, and was not closed and
            // opened again.
            ASSERT_EQ(dialog("accountDeleteDialog"), d);
            QTest::mouseClick(d->actionButton(1), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(host->navigator()->top(), page);
        // Checked in every round, so a way out that signs the learner out is reported under its
        // own trace.
        EXPECT_EQ(storedPreference(PrefKeys::userId), kUserId);
        EXPECT_EQ(storedPreference(PrefKeys::userSession), QStringLiteral("session-token"));
    }
}

// "Logout", and "ลบบัญชี" in the deletion dialog, sign out the same way: the user keys go,
// the test keys stay, a fresh tab bar page opens on Home, and Profile asks to sign in.
struct SignOut : Profile, ::testing::WithParamInterface<const char *> {};

TEST_P(SignOut, ClearsTheUserAndReturnsToHome)
{
    const char *how = GetParam();
    {
        auto *page = openOptions();
        ASSERT_NE(page, nullptr);
        // The label is Thai in one case, so it is converted from UTF-8 before it is compared.
        // Logout acts on the first click, while deletion needs a second one in its dialog.
        if (QString::fromUtf8(how) == QStringLiteral("Logout")) {
            QTest::mouseClick(entry(page, QStringLiteral("Logout")), Qt::LeftButton);
        } else {
            QTest::mouseClick(entry(page, QStringLiteral("ลบ Account")), Qt::LeftButton);
            auto *d = dialog("accountDeleteDialog");
            ASSERT_NE(d, nullptr);
            QTest::mouseClick(d->actionButton(0), Qt::LeftButton);
        }
        // Signing out finishes some time after the click. The new page on Home is the sign that it
        // is over, so the preferences are read only after this.
        EXPECT_EVENTUALLY(signedOutOnHome());
        // nullopt means that the key is gone altogether; a key left with an empty value would fail
        // here.
        for (const auto &key : {PrefKeys::userId, PrefKeys::userName, PrefKeys::userImage, PrefKeys::userSession})
            EXPECT_EQ(storedPreference(key), std::nullopt) << key.toStdString();
        EXPECT_EQ(storedPreference(PrefKeys::testId), QStringLiteral("ReadingTest01"));
        EXPECT_EQ(storedPreference(PrefKeys::testCache), QStringLiteral("{\"testTitle\":\"Reading 1\"}"));
        EXPECT_TRUE(browser.opened.isEmpty());

        // Taken from the stack again, because the pointer from SetUp refers to the page that was
        // replaced.
        auto *fresh = qobject_cast<screens::TabBarPage *>(host->navigator()->top());
        ASSERT_NE(fresh, nullptr);
        fresh->selectTab(screens::TabBarPage::Profile);
        // The Profile tab is wrapped in a page that decides what to show from the stored user, so
        // it exists even when signed out.
        auto *gate = qobject_cast<screens::GetUserId *>(fresh->currentPage());
        ASSERT_NE(gate, nullptr);
        // The gate may have no content yet, so null is tested first in each try, before the name
        // is read.
        EXPECT_EVENTUALLY(gate->current() && gate->current()->objectName() == QStringLiteral("loginRequest"));
        // The profile must not even exist behind the sign-in request, so the search includes
        // hidden children.
        EXPECT_EQ(fresh->currentPage()->findChild<screens::ProfilePage *>(), nullptr);
        host->screenshot(QStringLiteral("profile-signed-out"));
    }
}

// Each label makes its own test with a fresh fixture, so the second one starts signed in again.
INSTANTIATE_TEST_SUITE_P(Profile, SignOut, ::testing::Values("Logout", "ลบบัญชี"));

} // namespace
