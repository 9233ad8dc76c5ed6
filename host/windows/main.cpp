// quintavel_windows: owns the process, the top-level window and the message loop, and
// starts the engine with the app from the "data" folder beside the executable.
#include "AppWindow.h"
#include "EngineProject.h"
#include "Utf8.h"

#include "quintavel/engine/quintavel_engine.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <iostream>

namespace {

// Points standard output and error at the process's console and lets the C++ streams
// and the engine's log follow them.
void redirectOutputToConsole(bool onlyWhereMissing)
{
    FILE *unused = nullptr;
    if (!onlyWhereMissing || !GetStdHandle(STD_OUTPUT_HANDLE))
        freopen_s(&unused, "CONOUT$", "w", stdout);
    if (!onlyWhereMissing || !GetStdHandle(STD_ERROR_HANDLE))
        freopen_s(&unused, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio();
    QuintavelResyncOutputStreams();
}

void setUpConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Started from a console: log lines appear there, unless the output was redirected.
        redirectOutputToConsole(true);
    } else if (IsDebuggerPresent() && AllocConsole()) {
        redirectOutputToConsole(false);
    }
}

} // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    setUpConsole();
    // The engine and the plug-ins may use COM on this, the user-interface thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    quintavel::windows::EngineProject project("data");
    project.setEntryArguments(quintavel::windows::commandLineArguments());

    int exitCode = EXIT_SUCCESS;
    {
        quintavel::windows::AppWindow window(project);
        if (!window.createWindow(L"quintavel_windows", {10, 10}, {1280, 720})) {
            exitCode = EXIT_FAILURE;
        } else {
            window.setQuitOnClose(true);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
