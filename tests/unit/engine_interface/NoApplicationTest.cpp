// The engine's C interface from a host that makes no application object, as the Windows
// host: the DPI query and the data paths work before any engine exists, and the engine
// sets the toolkit up itself. Run from a working folder other than the program's, with
// a screen at 150 %.
#include "ProbeApp.h"

#include "quintavel/engine/quintavel_engine.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(EngineWithoutApplication, answersTheScreensDpiAndRunsTheAppFromTheProgramsFolder)
{
    // Read by the toolkit when the engine sets it up: no display, a screen at 150 %.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", "1.5", 1);
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_NE(std::filesystem::current_path(), programFolder) << "the test must run from another folder";

    // Asked first, as the host sizes its window before it creates the engine.
    EXPECT_EQ(QuintavelGetDpiForMonitor(nullptr), 144u);
    EXPECT_NE(qobject_cast<QApplication *>(QCoreApplication::instance()), nullptr);

    // The app library by a path relative to the program's folder.
    QuintavelEngineProperties properties{};
    properties.assetsPath = "probe_data/assets";
    properties.icuDataPath = "probe_data/icudtl.dat";
    properties.appLibraryPath = "probe_data/app.so";
    QuintavelEngineRef engine = QuintavelEngineCreate(&properties);
    ASSERT_NE(engine, nullptr);
    // Physical pixels from the host: 480 x 300 at 150 % is a view of 320 x 200.
    QuintavelViewControllerRef controller = QuintavelViewControllerCreate(480, 300, engine);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(reinterpret_cast<QWidget *>(QuintavelViewControllerGetView(controller))->size(), QSize(320, 200));

    int frames = 0;
    QuintavelEngineSetNextFrameCallback(engine, [](void *data) { ++*static_cast<int *>(data); }, &frames);
    QuintavelViewControllerForceRedraw(controller);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames == 1; }, 30000));
    QLibrary probe(QString::fromStdString((programFolder / "probe_data" / "app.so").string()));
    auto record = reinterpret_cast<ProbeRecordFunction>(probe.resolve(kProbeRecordSymbol));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record()->entryCalls, 1);
    QuintavelViewControllerDestroy(controller);
}

} // namespace
