/*
 * Checks that room ids are fresh strings of decimal digits, that a QR value survives the trip to
 * JSON text and back, and that malformed text gives an empty optional.
 */
#include "services/login/QR.h"

#include <QSet>
#include <array>
#include <gtest/gtest.h>

using quintavel::services::QR;

TEST(QRTest, RoomIdsAreFreshStringsOf126Digits)
{
    QSet<QString> seen;
    std::array<int, 10> counts{};
    for (int i = 0; i < 200; ++i) {
        const QString id = QR::newRoomId();
        ASSERT_EQ(id.size(), 126);
        for (QChar c : id) {
            ASSERT_TRUE(c >= u'0' && c <= u'9') << id.toStdString();
            ++counts[c.unicode() - u'0'];
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
    // 25200 digits, each expected about 2520 times: a stuck or narrowed source shows here.
    for (int digit = 0; digit < 10; ++digit) {
        // A fair source has a standard deviation of about 48 here (the root of 25200 × 0.1 × 0.9),
        // so both limits lie more than six deviations from 2520 and chance hardly ever crosses
        // them.
        EXPECT_GT(counts[digit], 2200) << digit;
        EXPECT_LT(counts[digit], 2840) << digit;
    }
}

TEST(QRTest, JsonTextHasTheKeysInOrderAndReadsBack)
{
    const QR qr{QStringLiteral("0123"), true};
    EXPECT_EQ(qr.toJsonText(), QStringLiteral(R"({"qrcode":"0123","fromSystem":true})"));
    const auto back = QR::fromJsonText(qr.toJsonText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->qrcode, QStringLiteral("0123"));
    EXPECT_TRUE(back->fromSystem);
}

TEST(QRTest, MalformedTextsDoNotDecode)
{
    // Values are not converted: a number for qrcode or text for fromSystem is refused.
    for (const char *text : {"", "[]", "not json", R"({"qrcode":12,"fromSystem":true})",
                             R"({"fromSystem":true})", R"({"qrcode":"1","fromSystem":"yes"})"}) {
        EXPECT_FALSE(QR::fromJsonText(QString::fromUtf8(text)).has_value()) << text;
    }
}
