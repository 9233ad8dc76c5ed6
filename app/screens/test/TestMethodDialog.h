#pragma once

#include "core/models/ActualTestTitleDataModel.h"

class QWidget;

namespace quintavel::screens {

// "เลือกวิธีทำข้อสอบ": continue the unfinished attempt (only when the cached attempt is of
// this test), take all 100 questions, split the test into quizzes, or cancel. Each way
// of taking the test prepares the test state before it opens its screen.
class TestMethodDialog {
public:
    static void show(QWidget *context, const core::ActualTestTitleDataModel &entry);

    // The state for a fresh or resumed full test (the answer lists are emptied).
    static void prepareFullTest(bool resume);
};

} // namespace quintavel::screens
