#pragma once

#include <string>
#include <vector>

namespace quintavel::windows {

// UTF-16 to UTF-8; text that is not valid UTF-16 (a lone surrogate) becomes empty.
std::string utf8FromUtf16(const wchar_t *text);

// The process's command-line arguments without the program path, in UTF-8.
std::vector<std::string> commandLineArguments();

} // namespace quintavel::windows
