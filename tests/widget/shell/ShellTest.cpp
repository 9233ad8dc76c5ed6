// Start-up, the root, the tab bar and the two menu pages, driven as a learner would.
#include "Eventually.h"
#include "FakeTaskbar.h"
#include "FakeWindowManager.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "entry/MyApp.h"
#include "entry/SettingsMissingPage.h"
#include "entry/StartUp.h"
#include "quintavel/api/AppHost.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/course/CourseScreen.h"
#include "screens/home/HomePage.h"
#include "screens/learn/LearnPage.h"
#include "screens/tab_bar/TabBarPage.h"
#include "state/AnalyticProvider.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/BottomNavBar.h"
#include "ui/HomeCollectionView.h"
#include "ui/Navigator.h"
#include "ui/PlainScreen.h"
#include "ui/Responsive.h"
#include "ui/TopBar.h"
#include "ui/TopHomeBG.h"
#include "ui/IconButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <typeindex>

using namespace quintavel;
using screens::TabBarPage;
namespace qt = quintavel::testing;

namespace {

// The path stays relative because it is used in three ways: joined to the source tree to find the
// real icon, joined to a temporary folder as the copy's place, and compared as it stands with the
// path given to the taskbar.
const QString kIcon = QStringLiteral("assets/icon/Quintavel-for-All-Screens-icon.ico");

// Runs from `dir` for the test's duration (the icon path is relative to it).
struct InDirectory {
    // Read by the member initializer, which runs before the constructor's body changes the
    // directory, so it holds the old folder.
    QString previous = QDir::currentPath();
    explicit InDirectory(const QString &dir) { QDir::setCurrent(dir); }
    ~InDirectory() { QDir::setCurrent(previous); }
};

// The engine's side of start-up: a view in a window, fakes for the native services.
struct Host {
    QTemporaryDir dataFolder; // holds the deployment settings the app reads at start
    // Owned through a pointer so that the destructor, or a test, can destroy the whole widget tree
    // while the rest of the host is still alive.
    std::unique_ptr<QWidget> view = std::make_unique<QWidget>();
    // The services are given the address of this member and of the taskbar, so neither may go
    // while widgets could still use them.
    qt::FakeWindowManager windowManager;
    qt::FakeTaskbar taskbar;
    api::AppHost host;

    // Prepares everything but leaves startUp to the caller, so a test can first change a fake or
    // remove the settings file.
    explicit Host(QSize size = {1280, 720})
    {
        auto &services = qt::TestEnvironment::services();
        services.publish(QString::fromLatin1(api::services::kWindowManager), &windowManager);
        services.publish(QString::fromLatin1(api::services::kTaskbar), &taskbar);
        // The holders are registered in static state, so what an earlier test registered would
        // otherwise still be there and spoil the checks on order and existence.
        state::Providers::reset();
        QFile settings(dataFolder.filePath(QStringLiteral("settings.json")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(qt::TestSettings::fileText(QStringLiteral("http://127.0.0.1:9"), QString()));
        // Closing writes out what QFile has buffered, so startUp finds the complete file.
        settings.close();
        view->resize(size);
        auto *layout = new QVBoxLayout(view.get());
        // Without margins, what is laid out in the view gets its full size, which the tests at
        // exact window sizes count on.
        layout->setContentsMargins(0, 0, 0, 0);
        host.view = view.get();
        host.services = &services;
        host.dataPath = dataFolder.path();
        host.assetsPath = qt::TestEnvironment::sourcePath("assets");
    }
    ~Host()
    {
        // Members are destroyed in reverse order, which would take the two fakes away before the
        // view. Resetting it here ends the widgets first. It does no harm when a test has already
        // reset the view.
        view.reset();
        qt::TestEnvironment::install();
    }
    // Searched for at each call, so it is null before startUp and when the settings page is shown
    // instead. It must not be called once the view has been reset.
    entry::MyApp *root() const { return view->findChild<entry::MyApp *>(); }
    TabBarPage *tabs() const { return view->findChild<TabBarPage *>(); }
};

// One start-up: whether the icon file is there, the exact number of thumbnail buttons expected,
// and whether the hint about the icon must appear in the log.
struct IconCase {
    bool iconPresent;
    int buttons;
    bool logged;
};

class StartUpTaskbar : public ::testing::TestWithParam<IconCase> {};

TEST_P(StartUpTaskbar, OffersTheThumbnailButtonOnlyWhenTheIconFileExists)
{
    const IconCase c = GetParam();
    QTemporaryDir dir;
    if (c.iconPresent) {
        // QFile::copy does not create folders, so the path has to exist before the copy. Without
        // the icon the folder stays empty and the relative path leads nowhere.
        QDir(dir.path()).mkpath(QStringLiteral("assets/icon"));
        ASSERT_TRUE(QFile::copy(qt::TestEnvironment::sourcePath(kIcon), dir.filePath(kIcon)));
    }
    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder by the time it is removed.
    InDirectory cwd(dir.path());
    QStringList log;
    // Listening starts before startUp so that its lines are caught. The lambda refers to the list
    // above, which is declared first and therefore outlives the listener.
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });
    Host host;
    ASSERT_EQ(entry::startUp(host.host), 0);

    EXPECT_EQ(log.contains(QStringLiteral("Ensure the icon file exists and has a .ico extension")), c.logged);
    // Stops the test on a wrong count, since first() below needs a list that is not empty.
    ASSERT_EQ(host.taskbar.buttons.size(), c.buttons);
    if (c.buttons) {
        const auto &b = host.taskbar.buttons.first();
        EXPECT_EQ(b.iconPath, kIcon);
        EXPECT_EQ(b.tooltip, QStringLiteral("Turn On Camera"));
        EXPECT_EQ(b.flags, 3);
        ASSERT_TRUE(bool(b.onClick));
        b.onClick(); // does nothing, and certainly does not crash
    }
}

// The two cases are opposites: either there is one button and no hint, or no button and the hint.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpTaskbar,
                         ::testing::Values(IconCase{true, 1, false}, IconCase{false, 0, true}));

TEST(StartUp, ShapesTheWindowThenRegistersHoldersWithoutCreatingThemThenOpensHome)
{
    Host host({1280, 720});
    // Set before startUp, so that the same 1.5 can be looked for below in what the window manager
    // received along with the minimum size.
    host.windowManager.ratio = 1.5;
    ASSERT_EQ(entry::startUp(host.host), 0);

    // The whole list is compared, so an extra, missing or moved call fails the test. The window is
    // shown last, after its style, title and minimum size are set.
    EXPECT_EQ(host.windowManager.calls,
              (QStringList{"normalise", "setTitleBarStyle", "setTitle", "setMinimumSize", "setSkipTaskbar", "show"}));
    EXPECT_EQ(host.windowManager.currentTitle, QStringLiteral("Quintavel"));
    EXPECT_EQ(host.windowManager.style, api::WindowManager::TitleBarStyle::Normal);
    EXPECT_EQ(host.windowManager.minimum, QSize(1024, 600));
    EXPECT_EQ(host.windowManager.minimumRatio, 1.5);
    EXPECT_FALSE(host.windowManager.skipTaskbar);

    using namespace state;
    // Compared element by element, so the order of registration counts as well as the set of
    // types.
    const std::vector<std::type_index> expected{typeid(TestAndQuizProvider), typeid(RecordAnswerProvider),
                                                typeid(FavAnswerProvider),   typeid(AnalyticProvider),
                                                typeid(VocabMeaningProvider), typeid(VocabQuizProvider)};
    EXPECT_EQ(Providers::registrationOrder(), expected);
    // The home page already exists at this point, so this also shows that building it asks for
    // neither of these two holders.
    EXPECT_FALSE(Providers::exists<TestAndQuizProvider>());
    EXPECT_FALSE(Providers::exists<VocabQuizProvider>());

    // The window size reached the responsive service before the first screen was built.
    EXPECT_EQ(ui::Responsive::instance().windowSize(), QSize(1280, 720));
    ASSERT_NE(host.root(), nullptr);
    ASSERT_NE(host.tabs(), nullptr);
    EXPECT_EQ(host.tabs()->selectedIndex(), TabBarPage::Home);
    EXPECT_NE(qobject_cast<screens::HomePage *>(host.tabs()->currentPage()), nullptr);
}

// Without settings the window says so, with the places looked in and the --settings
// option, instead of closing at once; a settings file that cannot be used is named too.
TEST(StartUp, WithoutSettingsTheWindowExplainsWhatIsMissing)
{
    // One host serves both cases, which is why each round clears the recorded calls and deletes
    // its page.
    Host host;
    // The subfolder is never created, so this file cannot exist.
    const QString named = host.dataFolder.filePath(QStringLiteral("elsewhere/settings.json"));
    struct Case {
        const char *name;
        QByteArray environment;
        QString looked;
        QString problem;
    };
    // The host's constructor has written a usable settings file here. It has to go, or start-up
    // would find it.
    QFile::remove(host.dataFolder.filePath(QStringLiteral("settings.json")));
    const Case cases[] = {
        {"none anywhere", QByteArray(), host.dataFolder.filePath(QStringLiteral("settings.json")), QStringLiteral("No settings file")},
        {"a named file that is not there", named.toUtf8(), named, QStringLiteral("the file does not exist")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The variable belongs to the whole process, so it is set just for this start and unset
        // once startUp has returned.
        qputenv("QUINTAVEL_SETTINGS", c.environment);
        // Forgets the calls of the round before, so that the "show" found below comes from this
        // start.
        host.windowManager.calls.clear();
        ASSERT_EQ(entry::startUp(host.host), 0);
        qunsetenv("QUINTAVEL_SETTINGS");
        auto *page = host.view->findChild<entry::SettingsMissingPage *>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(host.root(), nullptr);
        EXPECT_TRUE(host.windowManager.calls.contains(QStringLiteral("show")));
        // Finds a label by its object name and reads it at once, so each name passed in must be
        // that of a label on the page.
        const auto text = [page](const char *name) { return page->findChild<QLabel *>(QString::fromLatin1(name))->text(); };
        // The page is expected to show paths in the platform's own form, with backslashes on
        // Windows, while QDir gives forward slashes.
        EXPECT_TRUE(text("settingsMissingPlaces").contains(QDir::toNativeSeparators(c.looked))) << text("settingsMissingPlaces").toStdString();
        EXPECT_TRUE(text("settingsMissingProblem").contains(c.problem)) << text("settingsMissingProblem").toStdString();
        EXPECT_TRUE(text("settingsMissingHow").contains(QStringLiteral("quintavel --settings FILE")));
        EXPECT_EQ(page->findChild<QAbstractButton *>(QStringLiteral("settingsMissingClose"))->accessibleName(),
                  QStringLiteral("ปิดโปรแกรม"));
        // Otherwise the next round's findChild could return this page and check the old text.
        delete page;
    }
}

TEST(StartUp, HoldersAreSingleInstancesAcrossScreensAndGoWithTheRoot)
{
    Host host;
    ASSERT_EQ(entry::startUp(host.host), 0);
    auto *first = &state::Providers::get<state::TestAndQuizProvider>();
    // Another screen, pushed over the tab bar, asks again.
    auto *nav = host.root()->navigator();
    nav->push(new ui::PlainScreen(QStringLiteral("x")));
    auto *second = &state::Providers::get<state::TestAndQuizProvider>();
    EXPECT_EQ(first, second);
    nav->replaceAll(new TabBarPage); // sign-in / sign-out keep the holders
    EXPECT_EQ(&state::Providers::get<state::TestAndQuizProvider>(), first);

    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // reset, when the plain pointer would dangle.
    QPointer<QObject> holder = first;
    // Destroys the root together with the view, and the holder is expected to be gone as soon as
    // this returns.
    host.view.reset();
    EXPECT_TRUE(holder.isNull());
}

// A root in a shown window of the given size.
struct App {
    Host host;
    explicit App(QSize size = {1280, 720}) : host(size)
    {
        // Must come before the calls to root() below, which is null until start-up has built it.
        entry::startUp(host.host);
        host.view->show();
        // Focus, key presses and isVisible() in the tests need a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.view.get()));
        // With animation off, the tests can read depth() and top() right after a click, without
        // waiting for a transition.
        host.root()->navigator()->setAnimated(false);
    }
    TabBarPage *tabs() const { return host.tabs(); }
    ui::Navigator *nav() const { return host.root()->navigator(); }
    // Matches the accessible name exactly and gives null when no tab has it. The callers use the
    // result without a check, so they must pass a label that exists.
    ui::BottomNavItem *tab(const QString &label) const
    {
        for (auto *item : tabs()->bar()->items())
            if (item->accessibleName() == label)
                return item;
        return nullptr;
    }
};

// Takes the titles in the order of the list's cards, so comparing them checks the order too. The
// page must contain a card list.
QStringList cardTitles(QWidget *page)
{
    QStringList titles;
    for (auto *card : page->findChild<ui::HomeCollectionView *>()->cards())
        titles << card->text();
    return titles;
}

// Content first: from the window, Tab meets the entry cards, then the tabs, then the
// cards again; Shift+Tab walks the same ring backwards.
TEST(TabBarPage, TabReachesTheEntryCardsBeforeTheTabs)
{
    App app;
    // Without an active window there may be no focus widget, and the walk sends its keys to that
    // widget.
    QApplication::setActiveWindow(app.host.view.get());
    app.host.view->setFocus();
    // Gives the names of the next `steps` named stops. A stop without a name raises the limit by
    // one, so walk(10, false) meeting one such stop presses Tab eleven times and still returns ten
    // names.
    auto walk = [](int steps, bool backwards) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            // The focus widget is asked for again at each press, since the press before has moved
            // it.
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->accessibleName();
            if (name.isEmpty()) // the card list itself, before its cards
                ++steps;
            else
                names << name;
        }
        return names;
    };
    // Five cards and four tabs make nine stops. The tenth is the first card again, which shows
    // that the ring closes.
    const QStringList expected{"ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้", "ข้อที่ตอบผิด",
                               "Home", "Learn", "Analytics", "Profile", "ข้อสอบ"};
    EXPECT_EQ(walk(10, false), expected);
    // The forward walk ended on the first card, so going back crosses the ring's end into the last
    // two tabs.
    EXPECT_EQ(walk(2, true), (QStringList{"Profile", "Analytics"}));

    // The same order on a page built after the bar had its place: Learn.
    QTest::mouseClick(app.tab("Learn"), Qt::LeftButton);
    // Starting on the Learn tab leaves two tabs ahead, so the third stop, index 2, is the first
    // one outside the bar and must belong to the page.
    app.tab("Learn")->setFocus();
    const QStringList learn = walk(6, false);
    EXPECT_EQ(learn.mid(0, 2), (QStringList{"Analytics", "Profile"}));
    EXPECT_FALSE(QStringList({"Home", "Learn", "Analytics", "Profile"}).contains(learn.at(2))) << learn.join(", ").toStdString();
}

TEST(TabBarPage, TabsInOrderAndTappingTheSelectedTabChangesNothing)
{
    App app;
    QStringList labels;
    for (auto *item : app.tabs()->bar()->items()) {
        labels << item->accessibleName();
        EXPECT_FALSE(item->objectName().isEmpty());
    }
    EXPECT_EQ(labels, (QStringList{"Home", "Learn", "Analytics", "Profile"}));

    // Attached before the first click, so its count covers the entire test.
    QSignalSpy changed(app.tabs(), &TabBarPage::tabChanged);
    QPointer<QWidget> home = app.tabs()->currentPage();
    QTest::mouseClick(app.tab("Home"), Qt::LeftButton);
    // Lets the event loop run, so that a late signal or a deferred deletion would show before the
    // checks that nothing changed.
    QTest::qWait(20);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(app.tabs()->currentPage(), home.data());
    EXPECT_FALSE(home.isNull());

    QTest::mouseClick(app.tab("Learn"), Qt::LeftButton);
    EXPECT_EQ(app.tabs()->selectedIndex(), TabBarPage::Learn);
    EXPECT_TRUE(app.tab("Learn")->isSelected());
    EXPECT_FALSE(app.tab("Home")->isSelected());
    EXPECT_EVENTUALLY(home.isNull()); // a page switched away from is discarded
    EXPECT_NE(qobject_cast<screens::LearnPage *>(app.tabs()->currentPage()), nullptr);

    QTest::mouseClick(app.tab("Home"), Qt::LeftButton);
    EXPECT_NE(qobject_cast<screens::HomePage *>(app.tabs()->currentPage()), nullptr);
    // Home to Learn and back are two changes. The first click, on the tab already selected, adds
    // none.
    EXPECT_EQ(changed.size(), 2);
}

// One menu tab with its banner title, as UTF-8 text, and its card titles from first to last.
struct MenuCase {
    int tab;
    const char *banner;
    QStringList entries;
};

class MenuPages : public ::testing::TestWithParam<MenuCase> {};

// Screens whose title is not the entry's own name.
QString screenTitleFor(const QString &entry)
{
    if (entry == QStringLiteral("ข้อสอบ"))
        return QStringLiteral("ข้อสอบโทอิค");
    // A course screen is titled with the exact course title that selects its course.
    if (entry == QStringLiteral("คลาสเรียนแกรมม่า"))
        return QStringLiteral("เรียนแกรมม่า");
    if (entry == QStringLiteral("คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า"))
        return QStringLiteral("เรียนตะลุยโจทย์พาร์ท 5");
    if (entry == QStringLiteral("คำศัพท์"))
        return QStringLiteral("คำศัพท์จากข้อสอบ");
    if (entry == QStringLiteral("Quiz"))
        return QStringLiteral("ควิซโทอิค");
    // The other entries, such as "E-book", open a screen with their own name as its title.
    return entry;
}

TEST_P(MenuPages, EachEntryOpensItsScreenAndClosingReturnsToTheSameTab)
{
    const MenuCase c = GetParam();
    App app;
    app.tabs()->selectTab(c.tab);
    QWidget *page = app.tabs()->currentPage();
    EXPECT_EQ(page->findChild<ui::TopHomeBG *>()->title(), QString::fromUtf8(c.banner));
    // Stops on a mismatch, so the loop below never asks for a card past the end of the list.
    ASSERT_EQ(cardTitles(page), c.entries);

    for (int i = 0; i < c.entries.size(); ++i) {
        // The page and its card are looked up again in every round, so each click goes to what the
        // tab shows after the last screen was closed.
        auto *card = app.tabs()->currentPage()->findChild<ui::HomeCollectionView *>()->cards().at(i);
        EXPECT_EQ(card->accessibleName(), c.entries.at(i));
        card->click();
        // Depth 2 is the tab bar with one screen over it. Were nothing pushed, top() would still
        // be the tab bar page.
        ASSERT_EQ(app.nav()->depth(), 2);
        auto *screen = qobject_cast<ui::PlainScreen *>(app.nav()->top());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->topBar()->title(), screenTitleFor(c.entries.at(i)));
        QTest::mouseClick(screen->topBar()->closeButton(), Qt::LeftButton);
        EXPECT_EQ(app.nav()->depth(), 1);
        EXPECT_EQ(app.tabs()->selectedIndex(), c.tab);
        EXPECT_TRUE(app.tabs()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPages,
    ::testing::Values(MenuCase{TabBarPage::Home, "Quintavel โทอิค",
                               {"ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้", "ข้อที่ตอบผิด"}},
                      MenuCase{TabBarPage::Learn, "Quintavel ห้องเรียน",
                               {"คลาสเรียนแกรมม่า", "คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า", "E-book"}}));

// The menu test compares titles on any plain screen. This one also requires the first two entries
// to open a CourseScreen, the type that picks its course by the title.
TEST(LearnPage, CourseEntriesAskForTheExactCourseTitles)
{
    App app;
    app.tabs()->selectTab(TabBarPage::Learn);
    const QStringList courses{"เรียนแกรมม่า", "เรียนตะลุยโจทย์พาร์ท 5"};
    // The third card, "E-book", is not a course and is left out.
    for (int i = 0; i < 2; ++i) {
        app.tabs()->currentPage()->findChild<ui::HomeCollectionView *>()->cards().at(i)->click();
        auto *screen = qobject_cast<screens::CourseScreen *>(app.nav()->top());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->topBar()->title(), courses.at(i));
        app.nav()->pop();
    }
}

TEST(HomePage, AtSixHundredPixelsHighTheListScrollsToItsFourthCard)
{
    // This is also the minimum size that start-up gives the window, so it is the tightest layout a
    // learner can get.
    App app({1024, 600});
    auto *list = app.tabs()->currentPage()->findChild<ui::HomeCollectionView *>();
    auto *fourth = list->cards().at(3);
    // Maps the card into the viewport's coordinates at each call, so the answer follows the
    // scrolling. The whole card must be inside; a partly visible one does not count.
    auto inView = [&] {
        const QRect r(fourth->mapTo(list->viewport(), QPoint(0, 0)), fourth->size());
        return list->viewport()->rect().contains(r);
    };
    EXPECT_FALSE(inView()); // the window is too short for all four
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);

    // The learner scrolls with the wheel until the card is in view, then taps it.
    for (int i = 0; i < 20 && !inView(); ++i) {
        // An angle of -120 is one ordinary wheel notch downwards. The event goes to the viewport
        // because that is where a scroll area receives its wheel events.
        QWheelEvent wheel(QPointF(list->viewport()->rect().center()), list->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }
    ASSERT_TRUE(inView());
    QTest::mouseClick(fourth, Qt::LeftButton);
    EXPECT_EQ(qobject_cast<ui::PlainScreen *>(app.nav()->top())->topBar()->title(),
              QStringLiteral("คำตอบที่บันทึกไว้"));
}

TEST(MenuPages, ScreenshotsAtTheTwoWindowSizes)
{
    // The macro must be a string literal, since it is joined to the text after it at compile time.
    const QString folder = QStringLiteral(QUINTAVEL_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    for (const QSize size : {QSize(1280, 720), QSize(1024, 600)}) {
        // A new app for each size, so start-up itself sees that size rather than a later resize.
        App app(size);
        for (int tab : {int(TabBarPage::Home), int(TabBarPage::Learn)}) {
            app.tabs()->selectTab(tab);
            // Gives the new page time to be laid out and painted before it is captured and
            // measured.
            QTest::qWait(30);
            // The first arg() fills %1 and %2 together and the next two fill %3 and %4, giving for
            // example "home-1280x720.png" in the folder.
            const QString name = QStringLiteral("%1/%2-%3x%4.png")
                                     .arg(folder, tab == TabBarPage::Home ? "home" : "learn")
                                     .arg(size.width())
                                     .arg(size.height());
            const QImage shot = app.host.view->grab().toImage();
            // The image is measured in device pixels: at a pixel ratio of 2, the 1280x720 window
            // gives 2560x1440.
            EXPECT_EQ(shot.size(), size * shot.devicePixelRatio());
            EXPECT_TRUE(shot.save(name)) << name.toStdString();

            // Nothing clipped: every card title fits its card's text area in one or more lines.
            for (auto *card : app.tabs()->currentPage()->findChild<ui::HomeCollectionView *>()->cards())
                EXPECT_GE(card->height(), card->heightForWidth(card->width()));
            auto *banner = app.tabs()->currentPage()->findChild<ui::TopHomeBG *>();
            // The banner title is measured by width instead: the label must be at least as wide as
            // its size hint asks.
            EXPECT_GE(banner->titleLabel()->width(), banner->titleLabel()->sizeHint().width());
        }
    }
}

} // namespace
