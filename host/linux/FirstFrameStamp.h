#pragma once

class QWidget;

namespace quintavel::host {

// The environment variable that names the file for the first frame's time. Only the
// start-up benchmark sets it.
inline constexpr char kFirstFrameFileVariable[] = "QUINTAVEL_FIRST_FRAME_FILE";

// When QUINTAVEL_FIRST_FRAME_FILE names a file, writes into it the monotonic time
// (CLOCK_MONOTONIC, nanoseconds, one line) at which the top-level `window` has been
// painted and put on the screen for the first time. Without the variable it does nothing.
// Call it before the window is shown.
void stampFirstFrame(QWidget *window);

} // namespace quintavel::host
