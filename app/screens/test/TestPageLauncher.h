#pragma once

class QWidget;

namespace quintavel::screens {

// The test page for the test state as the caller has just set it.
QWidget *makeTestSectionPage();

} // namespace quintavel::screens
