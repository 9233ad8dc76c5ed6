#pragma once

#include <windows.h>

namespace quintavel::windows {

// Dark title bar when the user's app mode is dark ("AppsUseLightTheme" 0), light
// otherwise; an unreadable setting leaves the title bar as the system draws it.
void applyTitleBarTheme(HWND window);

} // namespace quintavel::windows
