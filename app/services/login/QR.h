#pragma once

#include <QString>
#include <optional>

namespace quintavel::services {

// The content of a sign-in QR code: the room the phone should join. Encoded as
// compact JSON text with the keys in the order qrcode, fromSystem.
struct QR {
    static constexpr int kRoomIdLength = 126;

    QString qrcode;
    bool fromSystem = true;

    QString toJsonText() const;
    // No value when the text is not a JSON object with a text qrcode and a boolean fromSystem.
    static std::optional<QR> fromJsonText(const QString &text);

    // A fresh room id: kRoomIdLength decimal digits, each uniform over 0-9, drawn from the
    // system's cryptographically secure source. Throws std::runtime_error when that source fails.
    static QString newRoomId();
};

} // namespace quintavel::services
