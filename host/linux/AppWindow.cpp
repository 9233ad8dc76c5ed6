#include "AppWindow.h"
#include "FirstFrame.h"
#include "FirstFrameStamp.h"
#include "LaunchView.h"

#include <QFileInfo>
#include <QIcon>
#include <QStackedLayout>
#include <QTimer>
#include <vector>

namespace quintavel::host {

namespace {

// The app starts at the latest this long after the window is shown, for a window the
// desktop maps but never exposes (on another workspace, say).
constexpr int kLatestStartMs = 1000;

} // namespace

AppWindow::AppWindow(engine::EngineProject project) : m_project(std::move(project)) {}

AppWindow::~AppWindow()
{
    QuintavelViewControllerDestroy(m_controller); // the view and the engine, no callback after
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
    if (m_starting || !m_error.isEmpty())
        return; // started already, or failed
    m_starting = true;
    // The engine copies what the properties point to before it returns.
    const QByteArray assets = m_project.assetsPath.toUtf8();
    const QByteArray icuData = m_project.icuDataPath.toUtf8();
    const QByteArray appLibrary = m_project.appLibraryPath.toUtf8();
    std::vector<QByteArray> arguments;
    for (const QString &argument : m_project.entryArguments)
        arguments.push_back(argument.toUtf8());
    std::vector<const char *> argumentTexts;
    for (const QByteArray &argument : arguments)
        argumentTexts.push_back(argument.constData());
    QuintavelEngineProperties properties{};
    properties.assetsPath = assets.constData();
    properties.icuDataPath = icuData.constData();
    properties.appLibraryPath = appLibrary.constData();
    properties.entryArgumentCount = int(argumentTexts.size());
    properties.entryArguments = argumentTexts.data();
    QuintavelEngineRef engine = QuintavelEngineCreate(&properties);
    if (!engine)
        return fail(QStringLiteral("the engine could not load the app from %1").arg(m_project.appLibraryPath));

    // The engine takes physical pixels, as from a native window.
    const qreal ratio = devicePixelRatioF();
    m_controller = QuintavelViewControllerCreate(qRound(width() * ratio), qRound(height() * ratio), engine);
    if (!m_controller)
        return fail(QStringLiteral("the engine could not create its view"));
    engine = QuintavelViewControllerGetEngine(m_controller);
    registerPlugins(engine);
    QuintavelViewControllerAttached(m_controller, reinterpret_cast<QuintavelNativeHandle>(winId()));
    // Behind the launch look until the app's first frame is rendered.
    m_pages->addWidget(reinterpret_cast<QWidget *>(QuintavelViewControllerGetView(m_controller)));
    QuintavelEngineSetNextFrameCallback(engine, [](void *self) { static_cast<AppWindow *>(self)->showApp(); }, this);
    QuintavelViewControllerForceRedraw(m_controller);
}

void AppWindow::showApp()
{
    auto *view = reinterpret_cast<QWidget *>(QuintavelViewControllerGetView(m_controller));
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

// In the order the Windows host registers the native plug-in libraries; the Qt plug-ins
// have no media-libraries or screen-brightness service.
void AppWindow::registerPlugins(QuintavelEngineRef engine)
{
    struct Plugin {
        const char *name;
        void (*registerWith)(QuintavelPluginRegistrarRef);
    };
    static constexpr Plugin plugins[] = {
        {"AudioPlayerPlugin", QuintavelAudioPlayerPluginRegister},
        {"TextToSpeechPlugin", QuintavelTextToSpeechPluginRegister},
        {"VideoPlayerPlugin", QuintavelVideoPlayerPluginRegister},
        {"ScreenInfoPlugin", QuintavelScreenInfoPluginRegister},
        {"UrlOpenerPlugin", QuintavelUrlOpenerPluginRegister},
        {"WindowManagerPlugin", QuintavelWindowManagerPluginRegister},
        {"TaskbarPlugin", QuintavelTaskbarPluginRegister},
        {"ClipboardPlugin", QuintavelClipboardPluginRegister},
        {"SecretStorePlugin", QuintavelSecretStorePluginRegister},
    };
    for (const Plugin &plugin : plugins)
        plugin.registerWith(QuintavelEngineGetPluginRegistrar(engine, plugin.name));
}

} // namespace quintavel::host
