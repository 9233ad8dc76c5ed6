#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace quintavel::wine_test {

// One JSON object per line, appended to the file named by QUINTAVEL_TEST_LOG, so the
// test reads every call in the order it happened, across all the test libraries.
class LogLine {
public:
    explicit LogLine(const char *call);
    LogLine &text(const char *key, const std::string &value);
    LogLine &number(const char *key, long long value);
    LogLine &flag(const char *key, bool value);
    LogLine &rect(const char *key, const RECT &value);
    template <typename Range>
    LogLine &texts(const char *key, const Range &values)
    {
        m_json += ",\"" + std::string(key) + "\":[";
        bool first = true;
        for (const auto &value : values) {
            if (!first)
                m_json += ',';
            m_json += quoted(value);
            first = false;
        }
        m_json += "]";
        return *this;
    }
    ~LogLine(); // writes the line

private:
    static std::string quoted(const std::string &text);
    std::string m_json;
};

// Whether any top-level window of this thread other than `except` is visible.
bool anyWindowVisible(HWND except = nullptr);

// An environment variable's value, or `fallback` when it is unset.
std::string environment(const char *name, const std::string &fallback = {});

} // namespace quintavel::wine_test
