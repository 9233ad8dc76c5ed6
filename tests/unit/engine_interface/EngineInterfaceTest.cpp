// A host's view of the engine: everything through the C interface, against the real
// engine with a probe app in the data folder.
#include "EventLoop.h"
#include "Eventually.h"
#include "ProbeApp.h"

#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/api/WindowManager.h"
#include "quintavel/engine/RegistrarHandle.h"
#include "quintavel/engine/quintavel_engine.h"

#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Properties {
    std::string appLibrary;
    std::vector<std::string> arguments;
    std::vector<const char *> argumentPointers;
    QuintavelEngineProperties c{};

    Properties(std::string library, std::vector<std::string> args) : appLibrary(std::move(library)), arguments(std::move(args))
    {
        for (const auto &argument : arguments)
            argumentPointers.push_back(argument.c_str());
        c.assetsPath = "assets";
        c.icuDataPath = "icudtl.dat";
        c.appLibraryPath = appLibrary.c_str();
        c.entryArgumentCount = static_cast<int>(argumentPointers.size());
        c.entryArguments = argumentPointers.data();
    }
};

ProbeRecord *probeRecord()
{
    QLibrary probe(QStringLiteral(PROBE_APP_PATH)); // the same library the engine loaded
    auto record = reinterpret_cast<ProbeRecordFunction>(probe.resolve(kProbeRecordSymbol));
    return record ? record() : nullptr;
}

TEST(EngineInterface, runsTheAppWithItsArgumentsAfterThePluginsAndTearsDown)
{
    const std::vector<std::string> arguments{"--lesson", "สวัสดีครับ", ""};
    Properties properties(PROBE_APP_PATH, arguments);

    QuintavelEngineRef engine = QuintavelEngineCreate(&properties.c);
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(QuintavelEngineGetMessenger(engine), nullptr);

    // One registrar per plug-in name, each knowing its name and the engine's messenger.
    QuintavelPluginRegistrarRef audio = QuintavelEngineGetPluginRegistrar(engine, "AudioPlayerPlugin");
    QuintavelPluginRegistrarRef taskbar = QuintavelEngineGetPluginRegistrar(engine, "TaskbarPlugin");
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio, taskbar);
    EXPECT_EQ(QuintavelEngineGetPluginRegistrar(engine, "AudioPlayerPlugin"), audio);
    EXPECT_STREQ(QuintavelPluginRegistrarGetName(audio), "AudioPlayerPlugin");
    EXPECT_STREQ(QuintavelPluginRegistrarGetName(taskbar), "TaskbarPlugin");
    EXPECT_EQ(QuintavelPluginRegistrarGetMessenger(audio), QuintavelEngineGetMessenger(engine));

    QuintavelViewControllerRef controller = QuintavelViewControllerCreate(320, 200, engine);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(QuintavelViewControllerGetEngine(controller), engine);
    QuintavelViewRef view = QuintavelViewControllerGetView(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(QuintavelViewGetNativeWindow(view), nullptr);

    // A plug-in publishes its service after the controller exists; the app must see it.
    QObject service;
    quintavel::engine::pluginRegistrar(audio)->publish(kProbeServiceName, &service);

    ProbeRecord *record = probeRecord();
    ASSERT_NE(record, nullptr);
    const int callsBefore = record->entryCalls;

    struct Frame { int calls = 0; int entryCallsSeen = -1; ProbeRecord *record; } frame{0, -1, record};
    QuintavelEngineSetNextFrameCallback(engine, [](void *data) {
        auto *f = static_cast<Frame *>(data);
        ++f->calls;
        f->entryCallsSeen = f->record->entryCalls;
    }, &frame);
    QuintavelViewControllerForceRedraw(controller);

    EXPECT_EVENTUALLY_EQ(frame.calls, 1);
    EXPECT_EQ(frame.entryCallsSeen, callsBefore + 1) << "the first frame came before the app had started";
    EXPECT_EQ(record->entryCalls, callsBefore + 1);
    EXPECT_EQ(record->arguments, (QStringList{"--lesson", QStringLiteral("สวัสดีครับ"), ""}));
    EXPECT_TRUE(record->sawPublishedService);
    EXPECT_TRUE(record->hadView);

    // The callback is called once: a second redraw without a new callback calls nothing.
    QuintavelViewControllerForceRedraw(controller);
    QTest::qWait(50);
    EXPECT_EQ(frame.calls, 1);

    QPointer<QObject> messenger(reinterpret_cast<QObject *>(QuintavelEngineGetMessenger(engine)));
    QPointer<QWidget> viewWidget(reinterpret_cast<QWidget *>(view));
    QuintavelViewControllerDestroy(controller);
    EXPECT_TRUE(viewWidget.isNull()) << "the view outlived its controller";
    EXPECT_TRUE(messenger.isNull()) << "the engine outlived the controller that owned it";
}

// A host as the Windows host is: the real plug-ins registered through their C functions,
// the view attached to the host's window and the engine told so, its own buffers gone.
TEST(EngineInterface, copiesItsPropertiesAndBindsRealServicesToTheWindowOnceAttached)
{
    auto properties = std::make_unique<Properties>(PROBE_APP_PATH, std::vector<std::string>{"--lesson", "สวัสดีครับ"});
    QuintavelEngineRef engine = QuintavelEngineCreate(&properties->c);
    ASSERT_NE(engine, nullptr);
    // The engine keeps copies: the host may overwrite and free what it passed at once.
    for (std::string &argument : properties->arguments)
        std::fill(argument.begin(), argument.end(), 'x');
    std::fill(properties->appLibrary.begin(), properties->appLibrary.end(), 'x');
    properties.reset();

    QuintavelViewControllerRef controller = QuintavelViewControllerCreate(320, 200, engine);
    ASSERT_NE(controller, nullptr);
    QuintavelPluginRegistrarRef windowManager = QuintavelEngineGetPluginRegistrar(engine, "WindowManagerPlugin");
    QuintavelClipboardPluginRegister(QuintavelEngineGetPluginRegistrar(engine, "ClipboardPlugin"));
    QuintavelWindowManagerPluginRegister(windowManager);
    EXPECT_EQ(QuintavelPluginRegistrarGetTopLevelWindow(windowManager), nullptr) << "a window before the attach";

    QWidget host;
    host.resize(400, 300);
    const auto hostHandle = reinterpret_cast<QuintavelNativeHandle>(host.winId());
    auto *view = reinterpret_cast<QWidget *>(QuintavelViewControllerGetView(controller));
    QuintavelViewControllerAttached(controller, hostHandle);
    EXPECT_EQ(QuintavelPluginRegistrarGetTopLevelWindow(windowManager), hostHandle);
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_FALSE(view->isHidden()) << "the engine did not show its view once attached";

    int frames = 0;
    QuintavelEngineSetNextFrameCallback(engine, [](void *data) { ++*static_cast<int *>(data); }, &frames);
    QuintavelViewControllerForceRedraw(controller);
    EXPECT_EVENTUALLY_EQ(frames, 1);

    ProbeRecord *record = probeRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->arguments, (QStringList{"--lesson", QStringLiteral("สวัสดีครับ")}));
    EXPECT_EQ(record->servicesFound, kProbeServicesLookedFor);
    // The window manager made on first use works on the window the view was attached to.
    auto *registry = reinterpret_cast<quintavel::api::ServiceRegistry *>(QuintavelEngineGetMessenger(engine));
    auto *manager = registry->get<quintavel::api::WindowManager>(QStringLiteral("window_manager"));
    ASSERT_NE(manager, nullptr);
    manager->setTitle(QStringLiteral("ควินทาเวล"));
    EXPECT_EQ(host.windowTitle(), QStringLiteral("ควินทาเวล"));

    QuintavelViewControllerDestroy(controller);
}

// An app whose entry operation fails shows nothing: no frame callback, and the host's loop
// ends with code 1.
TEST(EngineInterface, endsTheHostsLoopWithOneWhenTheAppsEntryFails)
{
    Properties properties(PROBE_APP_PATH, {kProbeFailArgument});
    QuintavelEngineRef engine = QuintavelEngineCreate(&properties.c);
    ASSERT_NE(engine, nullptr);
    QuintavelViewControllerRef controller = QuintavelViewControllerCreate(320, 200, engine);
    ASSERT_NE(controller, nullptr);
    int frames = 0;
    QuintavelEngineSetNextFrameCallback(engine, [](void *data) { ++*static_cast<int *>(data); }, &frames);
    QuintavelViewControllerForceRedraw(controller);

    EXPECT_EQ(quintavel::testing::eventLoopExitCode(), 1);
    QTest::qWait(50);
    EXPECT_EQ(frames, 0) << "the frame callback came for an app that did not start";
    QuintavelViewControllerDestroy(controller);
}

TEST(EngineInterface, refusesWhatCannotRun)
{
    struct Case { const char *name; std::string library; };
    const std::vector<Case> cases{
        {"missing app library", "/nonexistent/data/app.so"},
        {"library without the app's entry operation", NOT_AN_APP_PATH},
        {"empty path", ""},
    };
    for (const auto &c : cases) {
        Properties properties(c.library, {});
        EXPECT_EQ(QuintavelEngineCreate(&properties.c), nullptr) << c.name;
    }
    EXPECT_EQ(QuintavelEngineCreate(nullptr), nullptr);
    EXPECT_EQ(QuintavelViewControllerCreate(320, 200, nullptr), nullptr);

    // A controller that cannot be made takes its engine down with it.
    Properties properties(PROBE_APP_PATH, {});
    QuintavelEngineRef engine = QuintavelEngineCreate(&properties.c);
    ASSERT_NE(engine, nullptr);
    QPointer<QObject> messenger(reinterpret_cast<QObject *>(QuintavelEngineGetMessenger(engine)));
    EXPECT_EQ(QuintavelViewControllerCreate(0, 200, engine), nullptr);
    EXPECT_TRUE(messenger.isNull());

    // An engine never handed to a controller is destroyed on its own.
    engine = QuintavelEngineCreate(&properties.c);
    ASSERT_NE(engine, nullptr);
    messenger = reinterpret_cast<QObject *>(QuintavelEngineGetMessenger(engine));
    QuintavelEngineDestroy(engine);
    EXPECT_TRUE(messenger.isNull());
}

} // namespace
