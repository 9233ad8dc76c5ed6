#pragma once

#include <windows.h>

#include <string>

namespace quintavel::windows {

// A top-level window bound to one native window handle, with one child content window
// that fills its client area. Subclasses react to creation, messages and destruction.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };

    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the window hidden, at `origin` with `size` in logical pixels, scaled by the
    // DPI of the monitor nearest to `origin`. False when the window or onCreated fails.
    bool createWindow(const std::wstring &title, const Point &origin, const Size &size);
    // Shows the window in its normal state; returns whether it was visible before.
    bool showWindow();
    // Runs onDestroyed, destroys the native window, and unregisters the window class
    // when no window of the process is left.
    void destroyWindow();
    // Makes `content` the child that fills the client area and has the keyboard focus.
    void attachChildContent(HWND content);
    RECT clientRect() const;
    HWND handle() const { return m_window; }
    // Whether destroying the window ends the message loop.
    void setQuitOnClose(bool quitOnClose) { m_quitOnClose = quitOnClose; }

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // Called once the native window exists; false fails createWindow.
    virtual bool onCreated();
    virtual void onDestroyed();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static Win32Window *fromHandle(HWND window);
    void adopt(HWND window);
    void release();
    void fitChildContent();

    HWND m_window = nullptr;
    HWND m_childContent = nullptr;
    bool m_quitOnClose = false;
    bool m_counted = false; // counted among the process's live windows
};

} // namespace quintavel::windows
