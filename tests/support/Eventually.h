#pragma once

// Waiting for a condition while the event loop runs, reported to GoogleTest (the QTRY
// macros of QtTest report to a QtTest run, which these suites do not have).

#include <QTest>
#include <gtest/gtest.h>

#define EXPECT_EVENTUALLY_WITHIN(condition, ms)                                                            \
    EXPECT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(condition); }, ms))              \
        << "still false after " << (ms) << " ms: " #condition

#define EXPECT_EVENTUALLY(condition) EXPECT_EVENTUALLY_WITHIN(condition, 5000)

#define EXPECT_EVENTUALLY_EQ_WITHIN(actual, expected, ms)                                                  \
    do {                                                                                                   \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, ms);                          \
        EXPECT_EQ(actual, expected);                                                                       \
    } while (false)

#define EXPECT_EVENTUALLY_EQ(actual, expected) EXPECT_EVENTUALLY_EQ_WITHIN(actual, expected, 5000)
