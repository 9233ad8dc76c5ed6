#include "entry/MyApp.h"

#include "core/DebugLog.h"
#include "core/Environment.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/Taskbar.h"
#include "quintavel/api/WindowManager.h"
#include "screens/tab_bar/TabBarPage.h"
#include "state/Providers.h"
#include "ui/KeyRouter.h"
#include "ui/Navigator.h"
#include "ui/Responsive.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quintavel::entry {

MyApp::MyApp(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MyApp"));
    setAttribute(Qt::WA_StyledBackground);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        ui::Theme::install(*app);
        ui::KeyRouter::install(*app);
    }
    setUpTaskbarButton();

    // Screens size themselves from the window, so it is known before the first one.
    QSize size = parent ? parent->size() : QSize();
    if (auto *window = core::Environment::service<api::WindowManager>(api::services::kWindowManager);
        window && size.isEmpty())
        size = window->size();
    ui::Responsive::instance().setWindowSize(size);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_navigator = new ui::Navigator(this);
    layout->addWidget(m_navigator);
    m_navigator->push(new screens::TabBarPage);
    m_navigator->setAnimated(true);
}

MyApp::~MyApp()
{
    // The holders live as long as the root.
    state::Providers::reset();
}

// One disabled thumbnail button with the app icon; without the icon file, a log line
// and no button.
void MyApp::setUpTaskbarButton()
{
    const QString path = kTaskbarIconPath;
    if (!path.endsWith(QStringLiteral(".ico")) || !QFileInfo(path).isFile()) {
        core::debugLog(QStringLiteral("Ensure the icon file exists and has a .ico extension"));
        return;
    }
    auto *taskbar = core::Environment::service<api::Taskbar>(api::services::kTaskbar);
    if (!taskbar)
        return;
    api::ThumbnailButton button;
    button.iconPath = path;
    button.tooltip = QStringLiteral("Turn On Camera");
    button.flags = 3; // disabled, and a click would dismiss the thumbnail
    button.onClick = [] {};
    taskbar->setThumbnailToolbar({button});
}

void MyApp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ui::Responsive::instance().setWindowSize(event->size());
}

} // namespace quintavel::entry
