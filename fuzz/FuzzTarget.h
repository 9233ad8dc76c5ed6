#pragma once

// One reader of outside input as a libFuzzer target. The same source builds two ways:
//  - the fuzz preset: an LLVMFuzzerTestOneInput of its own, one program per target;
//  - the regression replay in the unit tests: a named entry in a table, so one test
//    program replays the saved inputs of every target through the same code.
// A target returns normally for every input; a crash, an uncaught exception, a failed
// check or a sanitizer report is a finding.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace quintavel::fuzz {

using TargetFunction = void (*)(const uint8_t *data, size_t size);

inline std::map<std::string, TargetFunction> &targets()
{
    static std::map<std::string, TargetFunction> table;
    return table;
}

inline bool registerTarget(const char *name, TargetFunction function)
{
    targets()[name] = function;
    return true;
}

// Prepares what every target needs once: the payload keys, a quiet debug log.
void setUp();

} // namespace quintavel::fuzz

#ifdef QUINTAVEL_FUZZ_REPLAY
#define QUINTAVEL_FUZZ_TARGET(name)                                                                                \
    static void name##_input(const uint8_t *data, size_t size);                                                    \
    [[maybe_unused]] static const bool name##_registered = quintavel::fuzz::registerTarget(#name, name##_input);   \
    static void name##_input(const uint8_t *data, size_t size)
#else
#define QUINTAVEL_FUZZ_TARGET(name)                                                                                \
    static void name##_input(const uint8_t *data, size_t size);                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                        \
    {                                                                                                              \
        static const bool ready = (quintavel::fuzz::setUp(), true);                                                \
        (void)ready;                                                                                               \
        name##_input(data, size);                                                                                  \
        return 0;                                                                                                  \
    }                                                                                                              \
    static void name##_input(const uint8_t *data, size_t size)
#endif

// A property of the reader's result that must hold for every input.
#define FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            quintavel::fuzz::checkFailed(#condition, __FILE__, __LINE__);                                          \
    } while (false)

namespace quintavel::fuzz {
[[noreturn]] void checkFailed(const char *condition, const char *file, int line);
}
