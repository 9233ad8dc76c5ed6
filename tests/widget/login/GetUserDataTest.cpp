// The profile loader as a learner meets it: a spinner while the user is read, the
// profile view with a complete stored user, "No user data found" without one, and
// "Error: ..." when reading fails; and the Profile tab showing the stored learner.
#include "LoginWindow.h"

#include "core/PreferencesStore.h"
#include "screens/common/GetUserData.h"
#include "screens/common/GetUserId.h"
#include "screens/profile/ProfileImage.h"
#include "screens/tab_bar/TabBarPage.h"
#include "ui/BottomNavBar.h"
#include "ui/FutureView.h"
#include "ui/NetworkImage.h"
#include "ui/Spinner.h"

#include <QCoro/QCoroTimer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace quintavel;
using namespace quintavel::testing;
using namespace std::chrono_literals;
using core::UserModel;
using screens::GetUserData;

namespace {

// Blocks until the write or removal has finished, so a loader pushed afterwards reads the settled
// value. An empty `value` removes the key instead of storing an empty string; that is how the
// cases below make a field missing.
void store(const QString &key, const std::optional<QString> &value)
{
    if (value)
        QCoro::waitFor(core::PreferencesStore::setString(key, *value));
    else
        QCoro::waitFor(core::PreferencesStore::remove(key));
}

// Touches all three keys each time, so a field this user lacks is removed and not inherited from
// an earlier case. If empty fields were skipped, the name stored by "complete user" would still be
// there when "no name" runs, and that case would see a complete user.
void storeUser(const UserModel &user)
{
    store(core::PrefKeys::userId, user.userId);
    store(core::PrefKeys::userName, user.userName);
    store(core::PrefKeys::userImage, user.userImage);
}

// A user read that takes a while, then gives `user` or fails with `error`. A free
// coroutine: its arguments live in its frame, unlike a capturing coroutine lambda's.
QCoro::Task<UserModel> readSlowly(std::optional<UserModel> user, std::string error)
{
    // Suspending here hands control back to the event loop, which gives the caller time to look at
    // the waiting state before the outcome arrives.
    co_await QCoro::sleepFor(50ms);
    // An empty `user` stands for a failed read. The exception text is what the loader shows after
    // "Error: ".
    if (!user)
        throw std::runtime_error(error);
    co_return *user;
}

GetUserData::UserLoader slowLoader(std::optional<UserModel> user, std::string error = {})
{
    // The lambda only starts the coroutine and keeps its own copies, so each call begins a
    // separate read with the same outcome.
    return [user, error] { return readSlowly(user, error); };
}

bool showsSpinner(const QWidget *root)
{
    // findChildren also returns hidden widgets, so finding a spinner is not enough: one left in
    // the tree but no longer on show must not count.
    for (auto *spinner : root->findChildren<ui::Spinner *>())
        if (spinner->isVisible())
            return true;
    return false;
}

// The builder from recordingView() writes to `built` through `this`. `window` is declared after
// `built` and so is destroyed before it, which keeps the list alive while the window's widgets go
// away.
class GetUserDataTest : public ::testing::Test {
protected:
    // A profile view that shows what it was given, so the test sees which user arrived.
    GetUserData::ProfileBuilder recordingView()
    {
        return [this](const UserModel &user) {
            built.append(user);
            // Needs a set `userId`: it is dereferenced without a check, because the loader is
            // expected to call the builder for complete users only. The call is recorded above
            // first, so the size of `built` is the number of times a view was built.
            auto *view = new QLabel(QStringLiteral("profile of ") + *user.userId);
            view->setObjectName(QStringLiteral("profileView"));
            return view;
        };
    }

    QList<UserModel> built;
    LoginWindow window;
};

TEST_F(GetUserDataTest, ShowsTheProfileViewOnlyForACompleteStoredUser)
{
    const UserModel complete{QStringLiteral("U1234567"), QStringLiteral("สมชาย ใจดี"),
                             QStringLiteral("https://pictures.test/u1.png")};
    struct Case {
        const char *name;
        UserModel stored;
        bool profile;
    };
    // After the complete and the empty user, each case leaves out exactly one field, so each of
    // the three is shown to be required on its own.
    const Case cases[] = {
        {"complete user", complete, true},
        {"nothing stored", {}, false},
        {"no name", {complete.userId, std::nullopt, complete.userImage}, false},
        {"no picture address", {complete.userId, complete.userName, std::nullopt}, false},
        {"no user id", {std::nullopt, complete.userName, complete.userImage}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all cases. Without clearing it, the entry from "complete user"
        // would make the following cases fail their isEmpty() check.
        built.clear();
        storeUser(c.stored);
        // With no loader function given, the user comes from the preferences store, so storeUser()
        // has to run before this.
        auto *loader = new GetUserData(recordingView());
        window.push(loader);
        // Runs the event loop until the read is done. A missing or incomplete user also ends in
        // Content, not Error: the read itself succeeded, and "No user data found" is its result.
        QTRY_COMPARE(loader->view()->state(), ui::FutureView::State::Content);
        EXPECT_FALSE(showsSpinner(loader));
        if (c.profile) {
            // Must stop the test on failure, since first() below may not be called on an empty
            // list.
            ASSERT_EQ(built.size(), 1);
            EXPECT_EQ(built.first(), c.stored);
            EXPECT_TRUE(showsText(loader, QStringLiteral("profile of U1234567")));
            // The profile view takes the loader's whole width.
            EXPECT_EQ(loader->view()->current()->width(), loader->width());
            EXPECT_FALSE(showsText(loader, QStringLiteral("No user data found")));
        } else {
            EXPECT_TRUE(built.isEmpty());
            EXPECT_TRUE(showsText(loader, QStringLiteral("No user data found")));
        }
        // Takes the loader off again, so each case is pushed onto the same home page.
        window.navigator->pop();
    }
}

TEST_F(GetUserDataTest, ShowsASpinnerWhileReadingThenTheOutcome)
{
    const UserModel user{QStringLiteral("U1234567"), QStringLiteral("Somchai"), QStringLiteral("https://p.test/a.png")};
    struct Case {
        const char *name;
        std::optional<UserModel> user;
        QString shown;
    };
    const Case cases[] = {
        {"read", user, QStringLiteral("profile of U1234567")},
        {"read fails", std::nullopt, QStringLiteral("Error: preferences store unreadable")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        // The error text is passed in both cases but used only when `c.user` is empty, where
        // readSlowly() throws it.
        auto *loader = new GetUserData(recordingView(), slowLoader(c.user, "preferences store unreadable"));
        window.push(loader);
        // push() handles pending events once and does not wait for the 50 ms sleep, so the loader
        // is seen here while its read is still running.
        EXPECT_EQ(loader->view()->state(), ui::FutureView::State::Waiting);
        EXPECT_TRUE(showsSpinner(loader));
        EXPECT_FALSE(showsText(loader, c.shown));

        QTRY_VERIFY(showsText(loader, c.shown));
        EXPECT_FALSE(showsSpinner(loader));
        // A failed read must not reach the builder at all: one view for "read", none for "read
        // fails".
        EXPECT_EQ(built.size(), c.user ? 1 : 0);
        EXPECT_EQ(loader->view()->state(), c.user ? ui::FutureView::State::Content : ui::FutureView::State::Error);
        window.navigator->pop();
    }
}

// The Profile tab shows the learner's picture and display name from the store.
TEST_F(GetUserDataTest, ProfileTabShowsTheStoredLearner)
{
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("me.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    // One flat colour, saved as lossless PNG, lets a single pixel prove further down that this
    // very picture was loaded.
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(picturePath));
    // The picture address is a local file URL, so the image loads without a server.
    storeUser({QStringLiteral("U1234567"), QStringLiteral("สมหญิง รักเรียน"),
               QUrl::fromLocalFile(picturePath).toString()});

    auto *tabs = new screens::TabBarPage;
    window.navigator->replaceAll(tabs);
    QTest::mouseClick(visibleButton(tabs->bar(), QStringLiteral("Profile")), Qt::LeftButton);
    auto *gate = qobject_cast<screens::GetUserId *>(tabs->currentPage());
    ASSERT_NE(gate, nullptr);
    // The page builds up in steps: the gate reads the user id and only then can the profile
    // appear. The summary is therefore awaited before it is fetched.
    QTRY_VERIFY(gate->findChild<screens::ProfileImage *>() != nullptr);
    auto *summary = gate->findChild<screens::ProfileImage *>();
    QTRY_VERIFY(summary->isVisible());
    EXPECT_TRUE(showsText(summary, QStringLiteral("สมหญิง รักเรียน")));
    auto *image = summary->findChild<ui::NetworkImage *>(QStringLiteral("profilePicture"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->url(), QUrl::fromLocalFile(picturePath));
    // Loading finishes later than the widget appears, so the pixel is read only after the state is
    // Loaded.
    QTRY_COMPARE(image->state(), ui::NetworkImage::State::Loaded);
    EXPECT_EQ(image->picture().pixelColor(10, 10), QColor(Qt::darkCyan));
    window.screenshot(QStringLiteral("profile-tab"));

    // A name changed meanwhile shows when the tab is built again: the store is read anew.
    store(core::PrefKeys::userName, QStringLiteral("Somying"));
    // Going to Home and back makes the tab bar build the Profile page again. The page is then
    // fetched anew, because `gate` belongs to the earlier visit.
    QTest::mouseClick(visibleButton(tabs->bar(), QStringLiteral("Home")), Qt::LeftButton);
    QTest::mouseClick(visibleButton(tabs->bar(), QStringLiteral("Profile")), Qt::LeftButton);
    auto *again = qobject_cast<screens::GetUserId *>(tabs->currentPage());
    ASSERT_NE(again, nullptr);
    QTRY_VERIFY(showsText(again, QStringLiteral("Somying")));
}

} // namespace
