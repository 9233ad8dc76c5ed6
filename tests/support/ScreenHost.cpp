/*
 * Shows a real window filled by a navigator with a "home" screen at its bottom, over which tests
 * push their own. Events are processed after each push and after teardown, so callers needn't run
 * the loop for that.
 */
#include "ScreenHost.h"

#include "ui/ModalOverlay.h"
#include "ui/Responsive.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

namespace quintavel::testing {

ScreenHost::ScreenHost(QSize size) : m_window(std::make_unique<QWidget>())
{
    // Set before the navigator and screens are built, so whatever they read from it meanwhile is
    // already this size.
    ui::Responsive::instance().setWindowSize(size);
    m_window->resize(size);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_navigator = new ui::Navigator(m_window.get());
    auto *home = new QWidget;
    home->setObjectName(QStringLiteral("home"));
    m_navigator->push(home);
    layout->addWidget(m_navigator);
    m_window->show();
    (void)QTest::qWaitForWindowExposed(m_window.get());
}

ScreenHost::~ScreenHost()
{
    // Overlays (dialogs, sheets) belong to the window and go with it.
    m_window.reset();
    QCoreApplication::processEvents();
}

QWidget *ScreenHost::push(QWidget *screen)
{
    m_navigator->push(screen);
    // Layout requests are posted events; without this turn the new screen could still have its old
    // geometry.
    QCoreApplication::processEvents();
    return screen;
}

QWidget *ScreenHost::top() const
{
    // While an overlay is open it wins over the navigator's screen, the last in the list being
    // taken as topmost.
    const auto overlays = ui::ModalOverlay::openOverlays(m_window.get());
    if (!overlays.isEmpty())
        return overlays.last();
    return m_navigator->top();
}

QString ScreenHost::screenshot(const QString &name) const
{
    QDir dir(QStringLiteral(QUINTAVEL_BIN_DIR) + QStringLiteral("/../screenshots"));
    // Creates the folder itself, since save() doesn't.
    dir.mkpath(QStringLiteral("."));
    // Let animations (sheets, rings) settle before the picture is taken.
    QTest::qWait(600);
    // Uses the window's size at this moment: "login" at 1280x720 gives login-1280x720.png.
    const QString path = dir.filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(m_window->width()).arg(m_window->height()));
    m_window->grab().save(path);
    return QDir::cleanPath(path);
}

} // namespace quintavel::testing
