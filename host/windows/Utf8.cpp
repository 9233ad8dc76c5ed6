#include "Utf8.h"

#include <windows.h>
#include <shellapi.h>

namespace quintavel::windows {

std::string utf8FromUtf16(const wchar_t *text)
{
    if (!text || !*text)
        return {};
    // -1: the length includes the terminating null, which the string does not keep.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string result(static_cast<size_t>(size - 1), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, result.data(), size, nullptr, nullptr) != size)
        return {};
    return result;
}

std::vector<std::string> commandLineArguments()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) // the first is the program's own path
        result.push_back(utf8FromUtf16(arguments[i]));
    LocalFree(arguments);
    return result;
}

} // namespace quintavel::windows
