/*
 * Checks both directions between durations and clock text: parsing stored positions with fractions
 * of a second, and writing whole seconds as hours, minutes and seconds.
 */
#include "core/TimeText.h"

#include <gtest/gtest.h>

using namespace quintavel::core;
using namespace std::chrono_literals;

TEST(TimeText, ParseDurationReadsSnapshotPositions)
{
    struct Case { const char *text; Duration expected; };
    // Pieces are read from the right as seconds, minutes and hours, so "12:00.25" is 12 minutes
    // and a quarter second, and the leading 2 of "2:1:3:04.000000" is dropped.
    const Case cases[] = {
        {"0:00:00.000000", 0us},
        {"1:02:03.500000", 1h + 2min + 3500ms},
        {"0:05:30.000001", 5min + 30s + 1us},
        {"12:00.25", 12min + 250ms},        // minutes and seconds only
        {"42.5", 42500ms},                  // no ":" -> seconds only
        {"7", 7s},
        {"100:00:00.000000", 100h},
        {"2:1:3:04.000000", 1h + 3min + 4s}, // only the last three pieces count
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDuration(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(TimeText, ParseDurationRejectsPiecesThatAreNotNumbers)
{
    // Hours take no fraction, so "1.5:00:00" fails. The last text is just past the limit:
    // 2562047788 hours leave about 54.8 s below the largest 64-bit microsecond count, and one more
    // minute overflows it.
    for (const char *text : {"", "abc", "0:00:xx", "0:x:00", "h:00:00", "1.5:00:00", "0:00:", "0:00:inf",
                             // beyond what a microsecond count can hold
                             "10000000000:0:0", "0:199999999999999:0", "1e300", "2562047788:1:0"}) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_EQ(parseDuration(QString::fromLatin1(text), &error), std::nullopt);
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(TimeText, DurationToStringWritesWholeHoursMinutesSeconds)
{
    struct Case { Duration duration; const char *expected; };
    // Fractions are cut off, not rounded, so 59.999 s stays 59. Hours are padded to two digits but
    // may grow past them, as 100 shows.
    const Case cases[] = {
        {0us, "00:00:00"},        {59s, "00:00:59"},         {59s + 999ms, "00:00:59"},
        {60s, "00:01:00"},        {3661s, "01:01:01"},       {4500s, "01:15:00"},
        {9h + 59min + 59s, "09:59:59"}, {100h + 5s, "100:00:05"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(timeDurationToString(c.duration), QString::fromLatin1(c.expected));
    }
}
