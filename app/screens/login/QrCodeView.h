#pragma once

#include <QWidget>
#include <qrcodegen/qrcodegen.hpp>

namespace quintavel::screens {

// Draws a text as a QR code: error correction level L (never raised), the smallest
// version that holds the text, black square modules on a transparent background,
// inside a fixed quiet zone.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 270;
    static constexpr int kQuietZone = 10;

    // Throws qrcodegen::data_too_long when the text does not fit any version.
    explicit QrCodeView(const QString &text, QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    const qrcodegen::QrCode &code() const { return m_code; }

    static qrcodegen::QrCode encode(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    qrcodegen::QrCode m_code;
};

} // namespace quintavel::screens
