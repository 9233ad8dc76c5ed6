#include "TitleBarTheme.h"

#include <dwmapi.h>

namespace quintavel::windows {

namespace {

constexpr const wchar_t *kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t *kLightThemeValue = L"AppsUseLightTheme";
// The desktop window manager's immersive dark mode attribute (Windows 10 20H1 and later);
// the toolchain's headers do not name it.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

} // namespace

void applyTitleBarTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof(light);
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr, &light, &size)
        != ERROR_SUCCESS)
        return;
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof(dark));
}

} // namespace quintavel::windows
