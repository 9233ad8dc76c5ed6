// quintavel_windows: owns the process, the top-level window and the message loop, and
// starts the engine with the app from the "data" folder beside the executable.
#include "AppWindow.h"
#include "EngineProject.h"
#include "Utf8.h"

#include "quintavel/engine/quintavel_engine.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>

namespace {

// Opens `stream` (the C runtime's descriptor `fd`) on the console the process is attached to.
void reopenOnConsole(FILE *stream, int fd)
{
    if (freopen("CONOUT$", "w", stream))
        return;
#if !defined(_UCRT)
    // Some C runtimes (Wine's msvcrt) refuse to reopen a stream that never had a
    // descriptor, as a windowed program's are: give it the console's first, then reopen.
    const int console = _open("CONOUT$", _O_WRONLY | _O_TEXT);
    if (console < 0)
        return;
    _dup2(console, fd);
    _close(console);
    stream->_file = fd;
    stream->_flag = _IOWRT;
    (void)freopen("CONOUT$", "w", stream);
#endif
}

// Points standard output and error at the process's console and lets the C++ streams
// and the engine's log follow them. A windowed program's C runtime starts with no
// streams (_fileno < 0), whatever handles AttachConsole gave the process since; a stream
// it has (redirected to a file or a pipe by the caller) is kept where `onlyWhereMissing`.
void redirectOutputToConsole(bool onlyWhereMissing)
{
    if (!onlyWhereMissing || _fileno(stdout) < 0)
        reopenOnConsole(stdout, 1);
    if (!onlyWhereMissing || _fileno(stderr) < 0)
        reopenOnConsole(stderr, 2);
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
            MSG message{};
            BOOL got = 0;
            while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // The quit message's code: 0 from closing the window, 1 when the engine gave up
            // (the app's entry operation failed).
            exitCode = got == 0 ? static_cast<int>(message.wParam) : EXIT_FAILURE;
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
