// The window the learner starts: on the screen at once with the launch look, the app
// loaded only after that first frame, and its screen swapped in within the same window.
#include "AppWindow.h"
#include "EventLoop.h"
#include "LaunchView.h"
#include "ProbeApp.h"

#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/api/WindowManager.h"
#include "quintavel/plugins/Plugins.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLibrary>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

using quintavel::host::AppWindow;
using quintavel::host::LaunchView;

namespace {

const QColor kLaunchColour{0x12, 0x34, 0x56};

ProbeRecord *probeRecord()
{
    QLibrary probe(QStringLiteral(PROBE_APP_PATH)); // the same library the engine loads
    auto record = reinterpret_cast<ProbeRecordFunction>(probe.resolve(kProbeRecordSymbol));
    return record ? record() : nullptr;
}

// A data folder whose assets hold a launch file, running `appLibrary`.
struct DataFolder {
    QTemporaryDir dir;
    quintavel::engine::EngineProject project;

    explicit DataFolder(const QString &appLibrary, const QStringList &arguments = {})
    {
        QDir(dir.path()).mkpath(QStringLiteral("assets"));
        QFile launch(dir.filePath(QStringLiteral("assets/launch.json")));
        if (launch.open(QIODevice::WriteOnly))
            launch.write(R"({"background": "#123456"})");
        project.dataPath = dir.path();
        project.appLibraryPath = appLibrary;
        project.assetsPath = dir.filePath(QStringLiteral("assets"));
        project.entryArguments = arguments;
    }
};

QColor centreOf(QWidget &window)
{
    const QImage image = window.grab().toImage();
    return image.pixelColor(image.rect().center());
}

// What happened to the window from before it was shown until the app's screen: watched
// from the application, so the very first exposure is seen whenever it comes.
class WindowLog : public QObject {
public:
    WindowLog(AppWindow *window, ProbeRecord *record) : m_window(window), m_record(record)
    {
        qApp->installEventFilter(this);
    }

    int hides = 0;
    std::vector<QSize> sizes;
    int entryCallsAtFirstExposure = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide)
            ++hides;
        else if (watched == m_window && event->type() == QEvent::Resize)
            sizes.push_back(static_cast<QResizeEvent *>(event)->size());
        else if (event->type() == QEvent::Expose && watched == m_window->windowHandle()
                 && m_window->windowHandle()->isExposed() && entryCallsAtFirstExposure < 0)
            entryCallsAtFirstExposure = m_record->entryCalls;
        return false;
    }

private:
    AppWindow *m_window;
    ProbeRecord *m_record;
};

TEST(HostWindow, paintsTheLaunchLookBeforeLoadingTheAppThenSwapsTheAppInWithoutHidingOrResizing)
{
    ProbeRecord *record = probeRecord();
    ASSERT_NE(record, nullptr);
    const int callsBefore = record->entryCalls;
    DataFolder data(QStringLiteral(PROBE_APP_PATH));
    AppWindow window(data.project);
    QSignalSpy shown(&window, &AppWindow::appShown);
    QSignalSpy failed(&window, &AppWindow::failed);

    WindowLog log(&window, record);
    ASSERT_TRUE(window.open(QStringLiteral("Quintavel"), QPoint(10, 10), QSize(640, 400))) << window.errorString().toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(centreOf(window), kLaunchColour) << "the first frame is not the app's launch look";
    const WId nativeWindow = window.winId();

    ASSERT_TRUE(shown.wait(20000)) << window.errorString().toStdString();
    EXPECT_EQ(log.entryCallsAtFirstExposure, callsBefore) << "the app was started before the first frame";
    EXPECT_EQ(record->entryCalls, callsBefore + 1);
    EXPECT_TRUE(failed.isEmpty());

    // The app's screen, in the same window, at the same size, which never left the screen.
    EXPECT_EQ(centreOf(window), kProbeRootColour);
    QWidget *root = window.findChild<QWidget *>(QString::fromLatin1(kProbeRootName));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->size(), QSize(640, 400));
    EXPECT_EQ(window.findChild<LaunchView *>(), nullptr) << "the launch view outlived the swap";
    EXPECT_EQ(window.size(), QSize(640, 400));
    EXPECT_TRUE(log.sizes.empty() || log.sizes == std::vector<QSize>(log.sizes.size(), QSize(640, 400)));
    EXPECT_EQ(log.hides, 0);
    EXPECT_EQ(window.winId(), nativeWindow);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quintavel"));
    EXPECT_EQ(shown.size(), 1);

    // The app then shapes its window through the window manager plug-in, as a normal
    // window: the window stays on the screen.
    quintavel::api::ServiceRegistry services;
    quintavel::api::PluginRegistrar registrar(QStringLiteral("WindowManagerPlugin"), &services);
    quintavel::plugins::registerWindowManager(registrar, &window);
    auto *manager = services.get<quintavel::api::WindowManager>(QString::fromLatin1(quintavel::api::services::kWindowManager));
    ASSERT_NE(manager, nullptr);
    manager->normalise();
    manager->setTitleBarStyle(quintavel::api::WindowManager::TitleBarStyle::Normal);
    manager->setMinimumSize(QSize(320, 200), 1.0);
    manager->setSkipTaskbar(false);
    manager->show();
    QTest::qWait(50);
    EXPECT_EQ(log.hides, 0) << "shaping the window took it off the screen";
    EXPECT_EQ(window.winId(), nativeWindow);
    EXPECT_TRUE(window.isVisible());
}

TEST(HostWindow, anAppThatCannotLoadIsReportedAndTheLaunchLookStays)
{
    DataFolder data(QStringLiteral(NOT_AN_APP_PATH)); // a library without the app's entry operation
    AppWindow window(data.project);
    QSignalSpy shown(&window, &AppWindow::appShown);
    QSignalSpy failed(&window, &AppWindow::failed);
    ASSERT_TRUE(window.open(QStringLiteral("Quintavel"), QPoint(10, 10), QSize(320, 200)));
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_TRUE(window.errorString().contains(QStringLiteral("could not load the app from " NOT_AN_APP_PATH)))
        << window.errorString().toStdString();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(centreOf(window), kLaunchColour);
    QTest::qWait(50);
    EXPECT_EQ(failed.size(), 1) << "reported more than once";
}

// Through the engine's C interface, as on Windows: an entry operation that fails shows no
// frame of the app and ends the event loop with code 1.
TEST(HostWindow, anAppWhoseEntryFailsEndsTheLoopWithOneAndNeverShows)
{
    DataFolder data(QStringLiteral(PROBE_APP_PATH), {QString::fromLatin1(kProbeFailArgument)});
    AppWindow window(data.project);
    QSignalSpy shown(&window, &AppWindow::appShown);
    ASSERT_TRUE(window.open(QStringLiteral("Quintavel"), QPoint(10, 10), QSize(320, 200)));
    EXPECT_EQ(quintavel::testing::eventLoopExitCode(), 1);
    QTest::qWait(50);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(window.errorString().isEmpty()) << window.errorString().toStdString();
    EXPECT_EQ(centreOf(window), kLaunchColour);
}

TEST(HostWindow, aMissingAppLibraryStopsBeforeAnyWindowShows)
{
    DataFolder data(QStringLiteral("/nonexistent/data/app.so"));
    AppWindow window(data.project);
    EXPECT_FALSE(window.open(QStringLiteral("Quintavel"), QPoint(10, 10), QSize(320, 200)));
    EXPECT_TRUE(window.errorString().contains(QStringLiteral("/nonexistent/data/app.so")));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
