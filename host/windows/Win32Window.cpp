#include "Win32Window.h"

#include "TitleBarTheme.h"
#include "resource.h"

#include "quintavel/engine/quintavel_engine.h"

namespace quintavel::windows {

namespace {

constexpr const wchar_t *kWindowClassName = L"quintavel_windows";

// Native windows of this class alive in the process; the class goes with the last one.
int liveWindowCount = 0;
bool classRegistered = false;

const wchar_t *windowClass(WNDPROC procedure)
{
    if (!classRegistered) {
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = kWindowClassName;
        classRegistered = RegisterClassW(&windowClass) != 0;
    }
    return kWindowClassName;
}

void unregisterClassIfUnused()
{
    if (classRegistered && liveWindowCount == 0) {
        // Fails while the last window is still being torn down; a later call retries.
        if (UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr)))
            classRegistered = false;
    }
}

// Per-monitor DPI scaling of the title bar and borders exists from Windows 10 1607 on;
// older systems lack the function, and the step is skipped there.
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = GetModuleHandleW(L"User32.dll");
    if (!user32)
        return;
    using Function = BOOL(WINAPI *)(HWND);
    auto function = reinterpret_cast<Function>(
        reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (function)
        function(window);
}

int scaled(unsigned int value, double scale)
{
    return static_cast<int>(value * scale);
}

} // namespace

Win32Window::Win32Window() = default;

Win32Window::~Win32Window()
{
    destroyWindow();
}

bool Win32Window::createWindow(const std::wstring &title, const Point &origin, const Size &size)
{
    destroyWindow();
    const wchar_t *className = windowClass(windowProcedure);

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale = QuintavelGetDpiForMonitor(monitor) / 96.0;

    HWND window = CreateWindowW(className, title.c_str(), WS_OVERLAPPEDWINDOW,
                                scaled(origin.x, scale), scaled(origin.y, scale),
                                scaled(size.width, scale), scaled(size.height, scale),
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) {
        unregisterClassIfUnused();
        return false;
    }
    applyTitleBarTheme(window);
    return onCreated();
}

bool Win32Window::showWindow()
{
    return ShowWindow(m_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::destroyWindow()
{
    onDestroyed();
    // Destroying sends WM_DESTROY, which finds the handle already forgotten.
    if (HWND window = m_window) {
        m_window = nullptr;
        DestroyWindow(window);
    }
    release();
}

void Win32Window::attachChildContent(HWND content)
{
    m_childContent = content;
    // A view made as a window of its own becomes a child first: a pop-up given a parent
    // would stay a separate window that only follows it, and a caption or sizing border
    // would stay drawn inside this window. The engine shows it once told of the attach.
    constexpr DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(content, GWL_STYLE));
    style = (style | WS_CHILD) & ~kTopLevelStyles;
    SetWindowLongPtrW(content, GWL_STYLE, static_cast<LONG_PTR>(style));
    SetParent(content, m_window);
    SetWindowPos(content, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    fitChildContent();
    SetFocus(content);
}

RECT Win32Window::clientRect() const
{
    RECT rect{};
    GetClientRect(m_window, &rect);
    return rect;
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        m_window = nullptr;
        destroyWindow();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        fitChildContent();
        return 0;
    case WM_ACTIVATE:
        if (m_childContent)
            SetFocus(m_childContent);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool Win32Window::onCreated()
{
    return true;
}

void Win32Window::onDestroyed() {}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        auto *self = static_cast<Win32Window *>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->adopt(window);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) // the object may outlive its native window
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (Win32Window *self = fromHandle(window))
        return self->handleMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

Win32Window *Win32Window::fromHandle(HWND window)
{
    return reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::adopt(HWND window)
{
    m_window = window;
    if (!m_counted) {
        m_counted = true;
        ++liveWindowCount;
    }
}

void Win32Window::release()
{
    m_childContent = nullptr;
    if (m_counted) {
        m_counted = false;
        --liveWindowCount;
    }
    unregisterClassIfUnused();
}

void Win32Window::fitChildContent()
{
    if (!m_childContent)
        return;
    const RECT frame = clientRect();
    MoveWindow(m_childContent, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

} // namespace quintavel::windows
