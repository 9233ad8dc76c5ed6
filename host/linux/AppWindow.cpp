#include "AppWindow.h"
#include "FirstFrame.h"
#include "FirstFrameStamp.h"
#include "LaunchView.h"

#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/plugins/Plugins.h"

#include <QFileInfo>
#include <QIcon>
#include <QStackedLayout>
#include <QTimer>

namespace quintavel::host {

namespace {

// The app starts at the latest this long after the window is shown, for a window the
// desktop maps but never exposes (on another workspace, say).
constexpr int kLatestStartMs = 1000;

} // namespace

AppWindow::AppWindow(engine::EngineProject project) : m_project(std::move(project)) {}

AppWindow::~AppWindow()
{
    m_controller.reset(); // the view goes before the engine that runs it
}

bool AppWindow::open(const QString &title, QPoint origin, QSize size)
{
    if (!QFileInfo(m_project.appLibraryPath).isFile()) {
        m_error = QStringLiteral("%1: the app library is missing").arg(m_project.appLibraryPath);
        return false;
    }
    setWindowTitle(title);
    // A normal title bar from the start, the one the app asks for: a change of a shown
    // window's flags takes it off the screen and puts it back.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    move(origin);
    resize(size);
    m_pages = new QStackedLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_launch = new LaunchView(m_project.assetsPath, this);
    m_pages->addWidget(m_launch);

    // The stamp first: it says when the learner saw the window, not when the app was ready.
    stampFirstFrame(this);
    afterFirstFrame(this, [this] { startApp(); });
    QTimer::singleShot(kLatestStartMs, this, [this] { startApp(); });
    show();
    return true;
}

void AppWindow::startApp()
{
    if (m_engine || !m_error.isEmpty())
        return; // started already, or failed
    m_engine = engine::Engine::create(m_project, &m_error);
    if (!m_engine)
        return fail(m_error);
    m_controller = m_engine->createViewController(width(), height());
    QWidget *view = m_controller->view();
    if (!view)
        return fail(QStringLiteral("the engine could not create its view"));
    registerPlugins();
    // Behind the launch look until the app's first frame is rendered.
    m_pages->addWidget(view);
    m_controller->setNextFrameCallback([this] { showApp(); });
    if (m_controller->runApp() != 0)
        return fail(QStringLiteral("the app did not start"));
    m_controller->forceRedraw();
}

void AppWindow::showApp()
{
    QWidget *view = m_controller->view();
    m_pages->setCurrentWidget(view); // one repaint: the stack holds the window's updates meanwhile
    view->setFocus();
    delete m_launch.data();
    // The icon file brings Qt's image plug-ins with it: it waits for the app's screen.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(m_project.assetsPath + "/images/app-icon.png")); });
    emit appShown();
}

void AppWindow::fail(const QString &error)
{
    m_error = error;
    emit failed();
}

// Same order as the native plug-in libraries are registered on Windows; the media
// plug-ins (audio, speech, video) come first when they are built.
void AppWindow::registerPlugins()
{
    auto with = [this](const char *name, auto registerFunction) {
        auto registrar = m_engine->registrarFor(QString::fromLatin1(name));
        registerFunction(registrar);
    };
    with("AudioPlayerPlugin", [](auto &r) { plugins::registerAudioPlayer(r); });
    with("TextToSpeechPlugin", [](auto &r) { plugins::registerTextToSpeech(r); });
    with("VideoPlayerPlugin", [](auto &r) { plugins::registerVideoPlayer(r); });
    with("ScreenInfoPlugin", [this](auto &r) { plugins::registerScreenInfo(r, this); });
    with("UrlLauncherPlugin", [](auto &r) { plugins::registerUrlLauncher(r); });
    with("WindowManagerPlugin", [this](auto &r) { plugins::registerWindowManager(r, this); });
    with("TaskbarPlugin", [this](auto &r) { plugins::registerTaskbar(r, this); });
    with("ClipboardPlugin", [](auto &r) { plugins::registerClipboard(r); });
    with("SecretStorePlugin", [](auto &r) { plugins::registerSecretStore(r); });
}

} // namespace quintavel::host
