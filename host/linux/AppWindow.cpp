#include "AppWindow.h"
#include "FirstFrameStamp.h"

#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/plugins/Plugins.h"

#include <QIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace quintavel::host {

AppWindow::AppWindow(engine::EngineProject project) : m_project(std::move(project)) {}

AppWindow::~AppWindow()
{
    m_controller.reset();
}

bool AppWindow::create(const QString &title, QPoint origin, QSize size)
{
    setWindowTitle(title);
    move(origin);
    resize(size);

    m_engine = engine::Engine::create(m_project, &m_error);
    if (!m_engine)
        return false;
    m_controller = m_engine->createViewController(size.width(), size.height());
    if (!m_controller->view()) {
        m_error = QStringLiteral("the engine could not create its view");
        return false;
    }
    registerPlugins();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_controller->view());
    m_controller->view()->setFocus();
    stampFirstFrame(this);

    m_controller->setNextFrameCallback([this] {
        show();
        // The icon file brings Qt's image plug-ins with it: it waits until the first
        // frame is on the screen.
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(m_project.assetsPath + "/images/app-icon.png")); });
    });
    if (m_controller->runApp() != 0) {
        m_error = QStringLiteral("the app did not start");
        return false;
    }
    m_controller->forceRedraw();
    return true;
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
