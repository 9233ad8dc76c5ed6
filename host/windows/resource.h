#pragma once

// The program's icon, also the window class's icon.
#define IDI_APP_ICON 101
