// Whole numbers read from server and store texts.
#include "core/NumberText.h"

#include <gtest/gtest.h>

using quintavel::core::wholeNumber;

TEST(WholeNumber, AllowsSpacesAroundTheDigitsAndRefusesAnythingElse)
{
    struct Case {
        const char *text;
        std::optional<qint64> value;
    };
    // Spaces may stand at the ends but not between digits. The last number is beyond the qint64
    // range and must be refused, not wrapped or clamped.
    const Case cases[] = {
        {"42", 42},
        {" 7\t", 7},
        {"-3", -3},
        {"1734567890123", 1734567890123},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(WholeNumber, RefusesANumberOutsideTheRangeAskedFor)
{
    // The largest int passes, while one more, or one below the smallest, is refused. Without a
    // type argument the range is wider, so 2147483648 is accepted.
    EXPECT_EQ(wholeNumber<int>(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(wholeNumber<int>(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(wholeNumber<int>(QStringLiteral("-2147483649")), std::nullopt);
    EXPECT_EQ(wholeNumber(QStringLiteral("2147483648")), 2147483648LL);
}
