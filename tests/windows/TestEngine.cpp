// An engine for the Wine tests of quintavel_windows.exe: logs every call it receives,
// renders a frame of its own into its view, and, once the host shows the window, plays
// the scenario's script against the host's window (QUINTAVEL_TEST_SCRIPT, steps
// separated by commas), one step per timer tick.
//
// Set by the test: QUINTAVEL_TEST_LOG (the log file), QUINTAVEL_TEST_DPI (what the
// monitor reports, 96 by default), QUINTAVEL_TEST_ENGINE=fail (creation fails),
// QUINTAVEL_TEST_WINDOW=fail (the host's window cannot be created),
// QUINTAVEL_TEST_ENTRY=fail (the app's entry operation fails once the loop runs),
// QUINTAVEL_TEST_SCREENSHOT_DONE (a file whose appearance ends the screenshot pause).
#include "TestLog.h"

#include "quintavel/engine/quintavel_engine.h"

#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using quintavel::wine_test::anyWindowVisible;
using quintavel::wine_test::environment;
using quintavel::wine_test::LogLine;

// Gives the host the engine's C interface, with plain pointers to these structs as its opaque
// handles. An engine passes into the ownership of the view controller made for it, so destroying
// the controller ends both, and the separate engine destroy is for an engine that no controller
// took. A forced redraw posts a message to the view, whose window procedure renders, runs the
// waiting frame callback once and then starts the timer that plays the script. The steps act on
// the window named in the attached call, so the host has to attach the view before the first
// frame. The DPI query also logs the host's resources and can install the hook that refuses
// windows, so it affects just the windows created after it.
struct QuintavelPluginRegistrar {
    QuintavelEngine *engine;
    std::string name;
};

struct QuintavelEngine {
    std::vector<std::string> arguments;
    // One registrar for each plugin name, owned here and deleted with the engine. The handles
    // given out point at the registrars themselves, which stay where they are as the map grows.
    std::map<std::string, std::unique_ptr<QuintavelPluginRegistrar>> registrars;
    // A pointer back to the owner, null until a controller is created; it must not be deleted
    // through here.
    QuintavelViewController *controller = nullptr;
    // Good for one frame: render clears it before the call.
    QuintavelFrameCallback frameCallback = nullptr;
    void *frameUserData = nullptr;
};

struct QuintavelViewController {
    // Owned from the controller's creation until its destroy function releases it.
    std::unique_ptr<QuintavelEngine> engine;
    HWND view = nullptr; // a hidden, captioned top-level window until the host attaches it
    HWND hostWindow = nullptr; // what the host said it attached the view to
    int frames = 0;
    std::vector<std::string> script;
    // Index of the step the next tick runs. Once it equals the script's size, further ticks do
    // nothing.
    size_t nextStep = 0;
    // Ticks the current screenshot step has waited so far; zero means that it has not been
    // announced in the log yet.
    int screenshotWaits = 0;
};

namespace {

constexpr UINT kRenderMessage = WM_APP + 1;
constexpr UINT_PTR kScriptTimer = 1;
constexpr UINT kScriptTickMs = 250;
// 4 ticks of 250 ms make a second, so 1200 ticks are 300 seconds. The 4 has to follow if
// kScriptTickMs changes.
constexpr int kScreenshotWaitTicks = 4 * 300; // five minutes: the machine may be loaded
constexpr const wchar_t *kViewClass = L"QuintavelTestEngineView";
constexpr const wchar_t *kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Null until the DPI query installs the hook, and checked there so that a second query does not
// install another.
HHOOK creationBlocker = nullptr;

// Null while CreateWindowW is still running, because the pointer is stored only after it returns;
// viewProcedure leaves such early messages to the system.
QuintavelViewController *controllerOf(HWND view)
{
    return reinterpret_cast<QuintavelViewController *>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

// The host's window once the view is attached to it and the host said so; none before.
HWND topLevelOf(const QuintavelViewController *controller)
{
    return controller ? controller->hostWindow : nullptr;
}

// The app's minimum window size, 1024 x 600 logical pixels, as the monitor's physical
// pixels, with the window's frame around it.
POINT minimumWindowSize(HWND window)
{
    const int dpi = std::atoi(environment("QUINTAVEL_TEST_DPI", "96").c_str());
    // 96 dpi is a scale of 100 percent. At 120 dpi the client area becomes 1024 * 120 / 96 = 1280
    // by 600 * 120 / 96 = 750 pixels.
    RECT rect{0, 0, MulDiv(1024, dpi, 96), MulDiv(600, dpi, 96)};
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    // Adding the frame moves the left and top edges below zero, so the size is the difference of
    // the edges and not just right and bottom.
    return POINT{rect.right - rect.left, rect.bottom - rect.top};
}

// Stays all zero when the call fails, as it does for a null window, so the log still gets a
// rectangle.
RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Left and top of a client rectangle are zero, so right and bottom can be read as its width and
// height, as paint does.
RECT clientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// The child's rectangle in its parent's client coordinates.
RECT childRect(HWND child)
{
    RECT rect = windowRect(child);
    // The rectangle is converted as two points, its corners. Without a parent GetParent gives
    // null, which is also the value of HWND_DESKTOP, and the rectangle stays in screen
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// Logs the state of the host's window and the view as one line, with the step that led to it. A
// view as it was created has childStyle false and childFramed true; after a proper attachment the
// two are reversed. childStyle needs WS_CHILD set and WS_POPUP clear, while a single leftover
// caption, border or system-menu bit makes childFramed true.
void observe(QuintavelViewController *controller, const char *after)
{
    HWND top = topLevelOf(controller);
    LogLine("observe")
        .text("after", after)
        .flag("visible", IsWindowVisible(top) != 0)
        .rect("window", windowRect(top))
        .rect("client", clientRect(top))
        .rect("child", childRect(controller->view))
        .flag("childOfWindow", GetParent(controller->view) == top)
        .flag("childStyle", (GetWindowLongPtrW(controller->view, GWL_STYLE) & (WS_CHILD | WS_POPUP)) == WS_CHILD)
        .flag("childFramed", (GetWindowLongPtrW(controller->view, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) != 0)
        .rect("childClient", clientRect(controller->view))
        .flag("childVisible", IsWindowVisible(controller->view) != 0)
        .flag("childFocused", GetFocus() == controller->view)
        .number("classStyle", static_cast<long long>(GetClassLongPtrW(top, GCL_STYLE)))
        .flag("classIcon", GetClassLongPtrW(top, GCLP_HICON) != 0)
        .flag("classArrowCursor", GetClassLongPtrW(top, GCLP_HCURSOR)
                                      == reinterpret_cast<ULONG_PTR>(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW))))
        .number("style", static_cast<long long>(GetWindowLongPtrW(top, GWL_STYLE)));
}

// Writes the current user's app theme setting, 1 for light and 0 for dark, creating the key if it
// does not exist. If the key cannot be opened the setting stays as it was and nothing is logged.
void setLightTheme(DWORD value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalizeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
        == ERROR_SUCCESS) {
        RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value), sizeof(value));
        RegCloseKey(key);
    }
}

// Runs one step; false when the step wants the next tick again.
bool runStep(QuintavelViewController *controller, const std::string &step)
{
    HWND top = topLevelOf(controller);
    if (step == "screenshot") {
        // The test takes its picture of the screen while the window stays as it is.
        if (controller->screenshotWaits == 0)
            LogLine("script.screenshot").rect("window", windowRect(top));
        // The step ends when no file is named, when the file exists or when the wait has used up
        // its ticks. Otherwise it returns false, and the same step runs again on the next tick.
        // The counter grows only while a named file is absent.
        const std::string done = environment("QUINTAVEL_TEST_SCREENSHOT_DONE");
        if (!done.empty() && GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES
            && ++controller->screenshotWaits < kScreenshotWaitTicks)
            return false;
        // Reset so that a later screenshot step in the same script announces itself and waits
        // anew.
        controller->screenshotWaits = 0;
        return true;
    }
    // Logged before the step acts, so the lines that the host's reaction causes stand after it.
    std::string call = "script.";
    call += step;
    LogLine(call.c_str());
    if (step == "observe") {
        observe(controller, "observe");
    } else if (step == "resize") {
        // The outer width of 1000 lies below the 1024 client pixels of the minimum at 96 dpi, so
        // the rectangle observed next need not be the one asked for.
        SetWindowPos(top, nullptr, 0, 0, 1000, 640, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        observe(controller, "resize");
    } else if (step == "fontchange") {
        SendMessageW(top, WM_FONTCHANGE, 0, 0);
    } else if (step == "dpichanged") {
        // Written as left plus width and top plus height: a window of 1500 x 850 at 100, 80.
        RECT suggested{100, 80, 100 + 1500, 80 + 850};
        // Both halves of wParam carry the new DPI, 120 or 125 percent. The rectangle is a local
        // variable, which works because SendMessageW returns only after the host has handled the
        // message.
        SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
        observe(controller, "dpichanged");
    } else if (step == "theme-light" || step == "theme-dark") {
        // The setting has to be written before the message goes out, so that a host reading it in
        // response finds the new value.
        setLightTheme(step == "theme-light" ? 1 : 0);
        SendMessageW(top, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    } else if (step == "close") {
        // Posted and not sent, so that the window closes from the message loop after this step has
        // returned. The caller still advances nextStep in the controller, which the host may
        // destroy while closing.
        PostMessageW(top, WM_CLOSE, 0, 0);
    }
    // A step with an unknown name is logged above and counts as done, so it cannot hold up the
    // script.
    return true;
}

void render(QuintavelViewController *controller)
{
    if (environment("QUINTAVEL_TEST_ENTRY") == "fail") {
        // The app's entry operation failed: no frame, no callback, the loop ends with 1.
        LogLine("app.entryFailed").flag("visible", anyWindowVisible());
        controller->engine->frameCallback = nullptr;
        PostQuitMessage(1);
        return;
    }
    ++controller->frames;
    // This only marks the view for painting; WM_PAINT comes later from the message loop, after the
    // lines logged here.
    InvalidateRect(controller->view, nullptr, TRUE);
    QuintavelEngine *engine = controller->engine.get();
    LogLine("frame.rendered").number("frame", controller->frames).flag("visible", anyWindowVisible());
    if (QuintavelFrameCallback callback = engine->frameCallback) {
        // Cleared before the call, so it runs once, and a callback that asks for another frame
        // does not have its new request wiped out afterwards. The visible flags logged before and
        // after the call show whether it made a window appear.
        engine->frameCallback = nullptr;
        callback(engine->frameUserData);
        LogLine("frame.callbackReturned").flag("visible", anyWindowVisible());
        if (!controller->script.empty())
            SetTimer(controller->view, kScriptTimer, kScriptTickMs, nullptr);
    }
}

void paint(QuintavelViewController *controller)
{
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it and the matching EndPaint, Windows
    // would keep sending WM_PAINT.
    HDC dc = BeginPaint(controller->view, &paint);
    RECT area = clientRect(controller->view);
    HBRUSH background = CreateSolidBrush(RGB(0x3f, 0x51, 0xb5));
    FillRect(dc, &area, background);
    // The brush is made anew for each paint, so without this each one would leave a GDI object
    // behind.
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xff, 0xff, 0xff));
    std::wostringstream text;
    text << L"Quintavel test engine\nframe " << controller->frames << L", view " << area.right << L" x " << area.bottom;
    const std::wstring content = text.str();
    RECT measured = area;
    // DT_CALCRECT draws nothing and only sets the rectangle to the size of the text. With a view
    // 600 high and text 32 high, the top becomes (600 - 32) / 2 = 284.
    DrawTextW(dc, content.c_str(), -1, &measured, DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
    area.top = (area.bottom - (measured.bottom - measured.top)) / 2; // centred: DT_VCENTER is for one line only
    DrawTextW(dc, content.c_str(), -1, &area, DT_CENTER | DT_NOPREFIX);
    EndPaint(controller->view, &paint);
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    QuintavelViewController *controller = controllerOf(window);
    if (controller) {
        switch (message) {
        case kRenderMessage:
            render(controller);
            return 0;
        case WM_PAINT:
            paint(controller);
            return 0;
        case WM_TIMER:
            if (wParam == kScriptTimer && controller->nextStep < controller->script.size()) {
                // The index moves on only when the step reports that it is done, which is how a
                // screenshot step waits over many ticks. The timer is not stopped after the last
                // step; the size check above makes its ticks harmless.
                if (runStep(controller, controller->script[controller->nextStep]))
                    ++controller->nextStep;
            }
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClasses()
{
    // A window class can be registered once under its name in a process, and a second controller
    // would come through here again.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW view{};
    view.lpfnWndProc = viewProcedure;
    view.hInstance = GetModuleHandleW(nullptr);
    view.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    view.lpszClassName = kViewClass;
    RegisterClassW(&view);
    registered = true;
}

// Empty parts are dropped, so "observe,,close" gives two steps. An empty text gives none, and
// render then starts no timer.
std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string versionText(const std::vector<char> &info, const wchar_t *name)
{
    // The block for US English with code page 1252. Strings stored under another language or code
    // page are not found and come back empty.
    std::wstring path = L"\\StringFileInfo\\040904e4\\";
    path += name;
    wchar_t *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length) || !value)
        return {};
    // The length -1 makes the count include the closing null, so a text of 3 characters gives 4,
    // and the string is made one shorter. The second call writes that null onto the string's own
    // terminator.
    const int size = WideCharToMultiByte(CP_UTF8, 0, value, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, value, -1, result.data(), size, nullptr, nullptr);
    return result;
}

// The application manifest embedded in the host's executable (resource 1).
std::string manifestText()
{
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const char *bytes = loaded ? static_cast<const char *>(LockResource(loaded)) : nullptr;
    // Resource bytes have no closing null, so the length comes from the resource itself. The
    // memory belongs to the loaded module and is not freed; a missing manifest gives an empty
    // string.
    return bytes ? std::string(bytes, SizeofResource(program, found)) : std::string();
}

// What the host's executable says of itself: version resource, icon 101 and manifest.
void logHostResources()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The size is zero for a program without a version resource. The version fields are then left
    // out of the line, while the icon and the manifest are still logged.
    std::vector<char> info(GetFileVersionInfoSizeW(path, nullptr));
    LogLine line("host.resources");
    if (!info.empty() && GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data())) {
        line.text("ProductName", versionText(info, L"ProductName"))
            .text("InternalName", versionText(info, L"InternalName"))
            .text("OriginalFilename", versionText(info, L"OriginalFilename"))
            .text("FileVersion", versionText(info, L"FileVersion"))
            .text("ProductVersion", versionText(info, L"ProductVersion"));
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT length = 0;
        // Each DWORD of the fixed version holds two 16-bit numbers. High 0x00010002 and low
        // 0x00030004 are logged as 1, 2, 3 and 4.
        if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed) {
            line.texts("fileVersionNumber", std::vector<std::string>{
                std::to_string(HIWORD(fixed->dwFileVersionMS)), std::to_string(LOWORD(fixed->dwFileVersionMS)),
                std::to_string(HIWORD(fixed->dwFileVersionLS)), std::to_string(LOWORD(fixed->dwFileVersionLS))});
        }
    }
    line.flag("icon101", LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE) != nullptr);
    line.text("manifest", manifestText());
}

// Whether `text` stands in the console this process is attached to (read back from the
// console's screen buffer, so it proves the line reached that console).
bool inConsole(const std::string &text)
{
    // CONOUT$ opens the screen buffer of the attached console even when the standard output is
    // redirected. The open fails without a console, and the answer is then no.
    HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::string shown;
    if (GetConsoleScreenBufferInfo(out, &info)) {
        std::string row(static_cast<size_t>(info.dwSize.X), ' ');
        // Reads from the top through the cursor's row. The rows are joined with nothing between
        // them, so a text that wraps from one row to the next is still found.
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD read = 0;
            if (ReadConsoleOutputCharacterA(out, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read))
                shown.append(row.data(), read);
        }
    }
    CloseHandle(out);
    return shown.find(text) != std::string::npos;
}

// A relative data path as the engine resolves it: against the program's folder, never
// the working folder.
std::string resolvedPath(const char *path)
{
    const std::string relative = path ? path : "";
    // A drive letter or a leading backslash marks a path that is returned as it is. The size test
    // comes first because the second character is read. A null path was turned into an empty one
    // above and resolves to the program's folder.
    if (relative.size() > 1 && (relative[1] == ':' || relative[0] == '\\'))
        return relative;
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder(program, length);
    // Cuts after the last backslash and keeps it, so "C:\app\host.exe" leaves the folder with its
    // separator and the relative path can be appended directly.
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + relative;
}

// Once installed, this refuses each window the thread tries to create, so CreateWindowW returns
// null there. Other hook events are passed on unchanged.
LRESULT CALLBACK blockWindowCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND)
        return 1; // refuses the window
    return CallNextHookEx(creationBlocker, code, wParam, lParam);
}

// Names the messages that are worth a log line. Null for the rest keeps frequent ones, such as
// mouse moves, out of the log.
const char *messageName(UINT message)
{
    switch (message) {
    case WM_SIZE: return "size";
    case WM_FONTCHANGE: return "fontchange";
    case WM_DPICHANGED: return "dpichanged";
    case WM_DWMCOLORIZATIONCOLORCHANGED: return "colorizationchanged";
    case WM_CLOSE: return "close";
    case WM_DESTROY: return "destroy";
    default: return nullptr;
    }
}

// Both ways of ending an engine come through here, so each leaves the same log line. The
// registrars go with the engine, and handles to them are invalid afterwards.
void destroyEngine(QuintavelEngine *engine)
{
    LogLine("engine.destroy");
    delete engine;
}

} // namespace

extern "C" {

QuintavelEngineRef QuintavelEngineCreate(const QuintavelEngineProperties *properties)
{
    // Held by a smart pointer until the end, so that when the scenario asks for a failure the full
    // line is still logged, null is returned and the engine is deleted here.
    auto engine = std::make_unique<QuintavelEngine>();
    for (int i = 0; i < properties->entryArgumentCount; ++i)
        engine->arguments.emplace_back(properties->entryArguments[i]);
    const bool fail = environment("QUINTAVEL_TEST_ENGINE") == "fail";
    // A log line of the engine, on the standard output the host set up: in the console
    // the program was started from, if any.
    const std::string logText = "quintavel test engine: created";
    std::fputs((logText + "\n").c_str(), stdout);
    // The text has to leave the C runtime's buffer before inConsole reads the screen, or it would
    // not be found there.
    std::fflush(stdout);
    // The call gives zero when the process has no console.
    const bool console = GetConsoleCP() != 0;
    APTTYPE apartmentType{};
    APTTYPEQUALIFIER qualifier{};
    std::string apartment = "none";
    // The query fails when COM was not initialised on this thread, and the text then stays "none".
    if (SUCCEEDED(CoGetApartmentType(&apartmentType, &qualifier)))
        apartment = apartmentType == APTTYPE_STA || apartmentType == APTTYPE_MAINSTA ? "single-threaded" : "multi-threaded";
    LogLine("engine.create")
        .text("assets", properties->assetsPath)
        .text("icu", properties->icuDataPath)
        .text("app", properties->appLibraryPath)
        .text("appResolved", resolvedPath(properties->appLibraryPath))
        .texts("arguments", engine->arguments)
        .flag("visible", anyWindowVisible())
        .flag("console", console) // attached to a console (none is made without one)
        .flag("lineInConsole", console && inConsole(logText))
        .flag("streamsOpen", _fileno(stdout) >= 0 && _fileno(stderr) >= 0) // the C runtime's, shared with the host
        .text("apartment", apartment)
        .flag("failed", fail);
    return fail ? nullptr : engine.release();
}

QuintavelMessengerRef QuintavelEngineGetMessenger(QuintavelEngineRef engine)
{
    LogLine("engine.getMessenger");
    // The messenger is the engine's own address under another type, and a registrar's messenger is
    // the same address. Neither is a separate object to free.
    return reinterpret_cast<QuintavelMessengerRef>(engine);
}

QuintavelViewControllerRef QuintavelViewControllerCreate(int width, int height, QuintavelEngineRef engine)
{
    LogLine("controller.create").number("width", width).number("height", height).flag("visible", anyWindowVisible());
    registerClasses();
    auto controller = std::make_unique<QuintavelViewController>();
    // The engine belongs to the controller from this line on, even if no window can be made: the
    // early return below deletes both. A host that gets null here must not destroy the engine
    // again.
    controller->engine.reset(engine);
    // A captioned, sizable top-level window, hidden, as a toolkit makes a window of its
    // own: the host must turn it into a child window without a frame when it attaches it.
    controller->view = CreateWindowW(kViewClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    if (!controller->view)
        return nullptr;
    // From here on the view's messages reach this controller. The pointer does not own it, so the
    // window has to be destroyed before the controller is.
    SetWindowLongPtrW(controller->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller.get()));
    controller->script = split(environment("QUINTAVEL_TEST_SCRIPT"));
    // Lets the engine's registrars find the host's window through the controller.
    engine->controller = controller.get();
    return controller.release();
}

QuintavelEngineRef QuintavelViewControllerGetEngine(QuintavelViewControllerRef controller)
{
    return controller ? controller->engine.get() : nullptr;
}

QuintavelViewRef QuintavelViewControllerGetView(QuintavelViewControllerRef controller)
{
    LogLine("controller.getView");
    // The view handle is the controller itself under another type; QuintavelViewGetNativeWindow
    // casts it back.
    return reinterpret_cast<QuintavelViewRef>(controller);
}

QuintavelNativeHandle QuintavelViewGetNativeWindow(QuintavelViewRef view)
{
    LogLine("view.getNativeWindow");
    return reinterpret_cast<QuintavelViewController *>(view)->view;
}

void QuintavelViewControllerAttached(QuintavelViewControllerRef controller, QuintavelNativeHandle window)
{
    HWND host = static_cast<HWND>(window);
    LogLine("controller.attached")
        .flag("parentIsWindow", GetParent(controller->view) == host)
        .flag("rootIsWindow", GetAncestor(controller->view, GA_ROOT) == host)
        .flag("visible", anyWindowVisible());
    // Script steps and registrars find the host's window from here on; before this they get null.
    controller->hostWindow = host;
    ShowWindow(controller->view, SW_SHOWNA); // the view shows itself once attached, never the host
}

void QuintavelEngineSetNextFrameCallback(QuintavelEngineRef engine, QuintavelFrameCallback callback, void *userData)
{
    LogLine("engine.setNextFrameCallback").flag("visible", anyWindowVisible());
    // Replaces a callback that has not run yet. It waits for the next render, so setting it alone
    // draws nothing.
    engine->frameCallback = callback;
    engine->frameUserData = userData;
}

void QuintavelViewControllerForceRedraw(QuintavelViewControllerRef controller)
{
    LogLine("controller.forceRedraw").flag("visible", anyWindowVisible());
    // Posted, so the frame is rendered from the host's message loop and not inside this call. A
    // callback set after this call still counts if it is set before the loop handles the message.
    PostMessageW(controller->view, kRenderMessage, 0, 0);
}

// True means that the message is answered and *result holds the value to return. With false
// *result is left untouched and the host goes on with the message itself; the ones messageName
// knows are logged on the way.
bool QuintavelViewControllerHandleTopLevelMessage(QuintavelViewControllerRef, QuintavelNativeHandle window,
                                                 unsigned int message, uintptr_t, intptr_t lParam, intptr_t *result)
{
    if (message == WM_GETMINMAXINFO) {
        // The one top-level message this engine answers itself: the app's minimum size.
        const POINT minimum = minimumWindowSize(static_cast<HWND>(window));
        reinterpret_cast<MINMAXINFO *>(lParam)->ptMinTrackSize = minimum;
        LogLine("controller.minMaxInfo").number("minWidth", minimum.x).number("minHeight", minimum.y);
        *result = 0;
        return true;
    }
    if (const char *name = messageName(message))
        LogLine("controller.handleTopLevelMessage").text("message", name);
    return false;
}

void QuintavelEngineReloadSystemFonts(QuintavelEngineRef)
{
    LogLine("engine.reloadSystemFonts");
}

QuintavelPluginRegistrarRef QuintavelEngineGetPluginRegistrar(QuintavelEngineRef engine, const char *pluginName)
{
    LogLine("engine.getPluginRegistrar").text("name", pluginName).flag("visible", anyWindowVisible());
    // Looking the name up creates an empty slot the first time, which is filled below. A second
    // request with the same name gets the same registrar.
    auto &slot = engine->registrars[pluginName];
    if (!slot)
        slot.reset(new QuintavelPluginRegistrar{engine, pluginName});
    return slot.get();
}

const char *QuintavelPluginRegistrarGetName(QuintavelPluginRegistrarRef registrar)
{
    return registrar ? registrar->name.c_str() : nullptr;
}

QuintavelMessengerRef QuintavelPluginRegistrarGetMessenger(QuintavelPluginRegistrarRef registrar)
{
    return reinterpret_cast<QuintavelMessengerRef>(registrar ? registrar->engine : nullptr);
}

QuintavelNativeHandle QuintavelPluginRegistrarGetTopLevelWindow(QuintavelPluginRegistrarRef registrar)
{
    // Known only once the host has attached the view, as the interface says.
    return registrar && registrar->engine->controller ? topLevelOf(registrar->engine->controller) : nullptr;
}

unsigned int QuintavelGetDpiForMonitor(QuintavelNativeHandle monitor)
{
    logHostResources();
    const unsigned int dpi = static_cast<unsigned int>(std::atoi(environment("QUINTAVEL_TEST_DPI", "96").c_str()));
    const bool blockWindow = environment("QUINTAVEL_TEST_WINDOW") == "fail";
    LogLine("getDpiForMonitor").flag("monitor", monitor != nullptr).number("dpi", dpi).flag("blockWindow", blockWindow);
    // The hook covers the calling thread alone, so it works on windows that the host creates on
    // the thread that asked for the DPI.
    if (blockWindow && !creationBlocker)
        creationBlocker = SetWindowsHookExW(WH_CBT, blockWindowCreation, nullptr, GetCurrentThreadId());
    return dpi;
}

void QuintavelResyncOutputStreams(void)
{
    LogLine("resyncOutputStreams");
}

void QuintavelViewControllerDestroy(QuintavelViewControllerRef controller)
{
    LogLine("controller.destroy").number("frames", controller ? controller->frames : 0);
    if (!controller)
        return;
    // The view may already be gone, since Windows destroys child windows with their parent. If it
    // still exists it has to go while the controller is alive, because its last messages pass
    // through viewProcedure, which reads the controller.
    if (IsWindow(controller->view))
        DestroyWindow(controller->view);
    // Released first, so that the engine's end is logged and the controller does not delete it a
    // second time.
    destroyEngine(controller->engine.release());
    delete controller;
}

void QuintavelEngineDestroy(QuintavelEngineRef engine)
{
    destroyEngine(engine);
}

} // extern "C"
