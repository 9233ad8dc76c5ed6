#pragma once

// What a list shows when its read failed: one neutral line in the list's place, so a
// failure never reads as an empty list or as everything done. Closing the screen and
// opening it again reads the list afresh.

#include <QLabel>

namespace quintavel::ui {

// The line, centred and muted, named "loadFailed".
QLabel *loadFailedLine(QWidget *parent = nullptr);

} // namespace quintavel::ui
