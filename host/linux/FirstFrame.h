#pragma once

#include <functional>

class QWidget;

namespace quintavel::host {

// Runs `then` once, right after the top-level `window` has been painted and put on the
// screen for the first time (its first exposure). Register before the window is shown.
// Calls for the same window run one after the other in the order they were registered.
void afterFirstFrame(QWidget *window, std::function<void()> then);

} // namespace quintavel::host
