// One main for every suite: a QApplication on the offscreen platform, fonts and
// assets as the app has them, then GoogleTest.
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quintavel::testing::TestEnvironment::install();
    return RUN_ALL_TESTS();
}
