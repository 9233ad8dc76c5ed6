// The window manager plug-in changing the shape of a window that is on the screen.
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/api/WindowManager.h"
#include "quintavel/plugins/Plugins.h"

#include <QWidget>
#include <gtest/gtest.h>

using quintavel::api::WindowManager;

TEST(WindowManagerPlugin, changesTheWindowTypeAndFrameOfAShownWindowAndKeepsItAWindow)
{
    QWidget window;
    window.resize(320, 200);
    window.show();
    quintavel::api::ServiceRegistry services;
    quintavel::api::PluginRegistrar registrar(QStringLiteral("WindowManagerPlugin"), &services);
    quintavel::plugins::registerWindowManager(registrar, &window);
    auto *manager = services.get<WindowManager>(QString::fromLatin1(quintavel::api::services::kWindowManager));
    ASSERT_NE(manager, nullptr);

    // Qt::Tool shares its bits with Qt::Window: leaving the tool type must not leave
    // the window without a type.
    manager->setSkipTaskbar(true);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    manager->setSkipTaskbar(false);
    EXPECT_EQ(window.windowType(), Qt::Window);

    manager->setTitleBarStyle(WindowManager::TitleBarStyle::Hidden);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    manager->setTitleBarStyle(WindowManager::TitleBarStyle::Normal);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.windowType(), Qt::Window);
    manager->show();
    EXPECT_TRUE(window.isVisible());
}
