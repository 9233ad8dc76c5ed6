/*
 * Turns the host's data into a running window: the environment is set first, then the settings are
 * loaded, and the outcome picks the page. With settings, the window is prepared, the state holders
 * are registered and MyApp is placed in the host's view. Without them, the view gets
 * SettingsMissingPage instead and no state holder is registered. The order matters, since later
 * steps look up services and providers that earlier ones put in place.
 */
#include "entry/StartUp.h"

#include "core/Environment.h"
#include "core/Settings.h"
#include "entry/MyApp.h"
#include "entry/SettingsMissingPage.h"
#include "quintavel/api/AppHost.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/WindowManager.h"
#include "state/AnalyticProvider.h"
#include "state/FavAnswerProvider.h"
#include "state/Outbox.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QLayout>
#include <QTextStream>
#include <QWidget>

namespace quintavel::entry {

namespace {

// Needs core::Environment to be set already, as the window manager is found through it.
void prepareWindow()
{
    auto *window = core::Environment::service<api::WindowManager>(api::services::kWindowManager);
    if (!window)
        return; // a host without a window manager (tests embedding the root) shapes its own window
    window->normalise();
    window->setTitleBarStyle(api::WindowManager::TitleBarStyle::Normal);
    window->setTitle(QStringLiteral("Quintavel"));
    window->setMinimumSize(QSize(1024, 600), window->devicePixelRatio());
    window->setSkipTaskbar(false);
    window->show();
}

// The settings file the host's command line named (--settings FILE), if any.
QString commandLineSettings(const QStringList &arguments)
{
    // The argument after the first "--settings" is the file. If the option comes last with nothing
    // after it, the result is empty, as when it is absent.
    const qsizetype at = arguments.indexOf(QStringLiteral("--settings"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// Must run before MyApp is built, so that its pages can get their holders from Providers.
void registerProviders()
{
    using namespace state;
    Providers::registerFactory<TestAndQuizProvider>([] { return new TestAndQuizProvider; });
    Providers::registerFactory<RecordAnswerProvider>([] { return new RecordAnswerProvider; });
    Providers::registerFactory<FavAnswerProvider>([] { return new FavAnswerProvider; });
    Providers::registerFactory<AnalyticProvider>([] { return new AnalyticProvider; });
    Providers::registerFactory<VocabMeaningProvider>([] { return new VocabMeaningProvider; });
    Providers::registerFactory<VocabQuizProvider>([] { return new VocabQuizProvider; });
}

} // namespace

// The host's view must already have a layout, as both paths add their page to it.
int startUp(const api::AppHost &host)
{
    core::Environment::set(host.dataPath, host.assetsPath, host.services);
    QString settingsError;
    const QString settingsFile = commandLineSettings(host.arguments);
    if (!core::Settings::load(settingsError, settingsFile)) {
        // Said in the window as well: started from a menu, nobody reads the terminal.
        QTextStream(stderr) << settingsError << Qt::endl;
        // MyApp normally installs the theme, but it is not created on this path.
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            ui::Theme::install(*app);
        prepareWindow();
        host.view->layout()->addWidget(
            new SettingsMissingPage(settingsError, core::Settings::searchList(settingsFile), host.view));
        // Still 0, so that the event loop can run and show the page; the page sets the failing
        // exit code when it closes.
        return 0;
    }
    // Comes before the root, which takes the window's size when the view has none yet.
    prepareWindow();
    registerProviders();
    auto *root = new MyApp(host.view);
    host.view->layout()->addWidget(root);
    // Writes kept from an earlier run go now.
    state::outbox().followLearner();
    return 0;
}

} // namespace quintavel::entry
