// The calls that wait for a window's first frame: after its first exposure, in the
// order they were registered, once each.
#include "FirstFrame.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

using quintavel::host::afterFirstFrame;

TEST(FirstFrame, callsRunOnceInOrderAfterTheFirstExposure)
{
    QWidget window;
    window.resize(200, 100);
    std::vector<int> calls;
    bool exposedAtFirstCall = false;
    afterFirstFrame(&window, [&] {
        calls.push_back(1);
        exposedAtFirstCall = window.windowHandle() && window.windowHandle()->isExposed();
    });
    afterFirstFrame(&window, [&] { calls.push_back(2); });
    QTest::qWait(20);
    EXPECT_TRUE(calls.empty()) << "a call ran before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, 10000));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(exposedAtFirstCall);

    // Shown again: the first frame was earlier, nothing runs a second time.
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}
