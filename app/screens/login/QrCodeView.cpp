#include "screens/login/QrCodeView.h"

#include <QPainter>

namespace quintavel::screens {

qrcodegen::QrCode QrCodeView::encode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const auto segments = qrcodegen::QrSegment::makeSegments(utf8.constData());
    // boostEcl = false: the level stays L even where a higher one would fit.
    return qrcodegen::QrCode::encodeSegments(segments, qrcodegen::QrCode::Ecc::LOW,
                                             qrcodegen::QrCode::MIN_VERSION, qrcodegen::QrCode::MAX_VERSION,
                                             -1, false);
}

QrCodeView::QrCodeView(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_code(encode(text))
{
    setObjectName(QStringLiteral("qrCode"));
    setAccessibleName(QStringLiteral("QR code"));
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TranslucentBackground);
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int count = m_code.getSize();
    const double module = double(kSide - 2 * kQuietZone) / count;
    // Module edges are snapped to whole pixels so neighbouring modules meet without seams.
    auto edge = [&](int i) { return kQuietZone + int(i * module + 0.5); };
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x) {
            if (m_code.getModule(x, y))
                painter.fillRect(QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1)),
                                 Qt::black);
        }
    }
}

} // namespace quintavel::screens
