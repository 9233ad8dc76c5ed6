/*
 * Checks the QR code widget by what it paints, rendering it into an image without showing a
 * window. One test has the external program zbarimg read the image and compares the result with
 * the original text; the other looks at the error correction level and at each pixel. Both take
 * their text from a QR value with a new room id, in the JSON form that the sign-in code carries.
 */
#include "screens/login/QrCodeView.h"
#include "services/login/QR.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using quintavel::screens::QrCodeView;
using quintavel::services::QR;

namespace {

// What a phone camera would read from the view: rendered over white paper, scanned by zbarimg.
QString scan(QrCodeView &view, const QTemporaryDir &dir)
{
    // The view leaves its ground transparent, so the white has to come from the paper for the
    // scanner to see contrast.
    QImage paper(view.size(), QImage::Format_ARGB32);
    paper.fill(Qt::white);
    view.render(&paper);
    const QString file = dir.filePath("code.png");
    paper.save(file);
    // With --raw the output is the bare text without a type prefix, and trimmed() drops the line
    // end. If zbarimg gives nothing, the result is empty and the caller's comparison fails.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(QrCodeViewTest, ScansBackToTheExactCodeText)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (zbar-tools) is installed by scripts/setup";
    QTemporaryDir dir;
    const QString text = QR{QR::newRoomId(), true}.toJsonText();
    QrCodeView view(text);
    EXPECT_EQ(view.size(), QSize(270, 270));
    EXPECT_EQ(scan(view, dir), text);
}

TEST(QrCodeViewTest, LevelLBlackModulesQuietZoneTransparentGround)
{
    const QString text = QR{QR::newRoomId(), true}.toJsonText();
    QrCodeView view(text);
    // Level L is kept although this text would also fit its version at a higher level.
    EXPECT_EQ(view.code().getErrorCorrectionLevel(), qrcodegen::QrCode::Ecc::LOW);

    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The flags leave out DrawWindowBackground, which render() would otherwise include, so only
    // what the view itself paints lands on the clear image.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    bool onlyBlackOrClear = true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // In an image 270 wide, pixels 0 to 9 and 260 to 269 are the quiet zone, which leaves
            // 250 for the code, from 10 to 259.
            const bool inQuietZone = x < 10 || y < 10 || x >= 260 || y >= 260;
            if (inQuietZone && pixel.alpha() != 0)
                FAIL() << "quiet zone painted at " << x << "," << y;
            // The comparison includes alpha, so a half-transparent black pixel from a smoothed
            // edge counts as wrong too. The flag reports this once instead of once per pixel.
            if (pixel.alpha() != 0 && pixel != QColor(Qt::black))
                onlyBlackOrClear = false;
        }
    }
    EXPECT_TRUE(onlyBlackOrClear);
    // The three finder patterns reach the quiet zone's inner edge.
    for (const QPoint corner : {QPoint(10, 10), QPoint(259, 10), QPoint(10, 259)})
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
}

} // namespace
