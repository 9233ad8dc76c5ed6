/*
 * Converts the QR content to and from JSON text and makes random room ids from digits.
 */
#include "services/login/QR.h"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace quintavel::services {

QString QR::toJsonText() const
{
    // ordered_json keeps the order of insertion, so "qrcode" is written before "fromSystem"; plain
    // json would sort them the other way round.
    nlohmann::ordered_json json;
    json["qrcode"] = qrcode.toStdString();
    json["fromSystem"] = fromSystem;
    return QString::fromStdString(json.dump());
}

std::optional<QR> QR::fromJsonText(const QString &text)
{
    // Malformed text gives a discarded value, which is not an object, so it ends as nullopt too.
    // Types are strict: a "fromSystem" of 1 or "true" is refused, while extra members are ignored.
    const auto json = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto code = json.find("qrcode");
    const auto system = json.find("fromSystem");
    if (code == json.end() || !code->is_string() || system == json.end() || !system->is_boolean())
        return std::nullopt;
    return QR{QString::fromStdString(code->get<std::string>()), system->get<bool>()};
}

QString QR::newRoomId()
{
    QString digits;
    digits.reserve(kRoomIdLength);
    std::array<unsigned char, 64> pool{};
    while (digits.size() < kRoomIdLength) {
        // Throws when OpenSSL cannot deliver, rather than return an id with predictable digits.
        if (RAND_bytes(pool.data(), int(pool.size())) != 1)
            throw std::runtime_error("the secure random source failed");
        for (unsigned char byte : pool) {
            // 250 is the largest multiple of 10 below 256: rejecting the rest keeps each digit uniform.
            if (byte >= 250)
                continue;
            // Byte 137 gives the digit 7 and 249 gives 9; skipped bytes may use up the pool, and
            // then the outer loop refills it.
            digits.append(QChar(u'0' + byte % 10));
            if (digits.size() == kRoomIdLength)
                break;
        }
    }
    return digits;
}

} // namespace quintavel::services
