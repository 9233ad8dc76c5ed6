/*
 * Builds a JSON object in a string and appends it to a log file when the builder is destroyed. The
 * constructor opens the object, each chained call adds a comma and one member, and the destructor
 * supplies the closing brace. The log path is read only then; without one, the line is dropped.
 */
#include "TestLog.h"

#include <cstdio>
#include <cstdlib>

namespace quintavel::wine_test {


std::string LogLine::quoted(const std::string &text)
{
    std::string result = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the
        // control-character test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            result += escaped;
        } else {
            result += c; // UTF-8 passes through
        }
    }
    return result + '"';
}

namespace {

struct VisibleSearch {
    HWND except;
    bool visible;
};

BOOL CALLBACK checkVisible(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<VisibleSearch *>(data);
    if (window != search->except && IsWindowVisible(window))
        search->visible = true;
    return TRUE;
}

} // namespace

LogLine::LogLine(const char *call) : m_json("{\"call\":" + quoted(call)) {}

LogLine &LogLine::text(const char *key, const std::string &value)
{
    m_json += "," + quoted(key) + ":" + quoted(value);
    return *this;
}

LogLine &LogLine::number(const char *key, long long value)
{
    m_json += "," + quoted(key) + ":" + std::to_string(value);
    return *this;
}

LogLine &LogLine::flag(const char *key, bool value)
{
    m_json += "," + quoted(key) + (value ? ":true" : ":false");
    return *this;
}

LogLine &LogLine::rect(const char *key, const RECT &value)
{
    // Written as left, top, width, height: edges 10, 20, 110, 70 give [10,20,100,50].
    m_json += "," + quoted(key) + ":[" + std::to_string(value.left) + "," + std::to_string(value.top) + ","
        + std::to_string(value.right - value.left) + "," + std::to_string(value.bottom - value.top) + "]";
    return *this;
}

LogLine::~LogLine()
{
    const std::string path = environment("QUINTAVEL_TEST_LOG");
    if (path.empty())
        return;
    // Binary mode keeps "\n" a single byte on Windows.
    if (FILE *file = std::fopen(path.c_str(), "ab")) {
        const std::string line = m_json + "}\n";
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

bool anyWindowVisible(HWND except)
{
    VisibleSearch search{except, false};
    // The enumeration finishes before this call returns, so the callback can safely write to the
    // local search.
    EnumThreadWindows(GetCurrentThreadId(), checkVisible, reinterpret_cast<LPARAM>(&search));
    return search.visible;
}

std::string environment(const char *name, const std::string &fallback)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : fallback;
}

} // namespace quintavel::wine_test
