// The host's UTF-16 to UTF-8 conversion of command-line arguments, run under Wine: text
// that is not valid UTF-16 becomes empty rather than garbled.
#include "Utf8.h"

#include <cstdio>
#include <string>

int main()
{
    struct Case {
        const char *name;
        std::wstring input;
        std::string expected;
    };
    const Case cases[] = {
        {"Thai", L"สวัสดีครับ", "สวัสดีครับ"},
        {"ASCII with a blank", L"two words", "two words"},
        {"surrogate pair", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"empty", L"", ""},
        {"lone high surrogate", std::wstring(1, static_cast<wchar_t>(0xD83D)), ""},
        {"lone low surrogate inside text", std::wstring(L"a") + static_cast<wchar_t>(0xDE00) + L"b", ""},
    };
    int failures = 0;
    for (const Case &c : cases) {
        const std::string actual = quintavel::windows::utf8FromUtf16(c.input.c_str());
        if (actual != c.expected) {
            std::printf("FAIL %s: got \"%s\", expected \"%s\"\n", c.name, actual.c_str(), c.expected.c_str());
            ++failures;
        }
    }
    std::printf("%d of %zu conversions as expected\n", static_cast<int>(std::size(cases)) - failures, std::size(cases));
    return failures == 0 ? 0 : 1;
}
