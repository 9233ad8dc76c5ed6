// Stands in for the desktop window manager's library: records the window attribute calls.
#include "TestLog.h"

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value,
                                                                     DWORD size)
{
    long long number = -1;
    if (value && size == sizeof(BOOL))
        number = *static_cast<const BOOL *>(value);
    quintavel::wine_test::LogLine("dwm.setWindowAttribute")
        .number("attribute", attribute)
        .number("value", number)
        .flag("window", IsWindow(window) != 0);
    return S_OK;
}
