#pragma once

#include "core/models/JsonFields.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quintavel::fuzz {

// The payload keys the targets use (fixed test values, never deployment keys).
struct Keys {
    static QString testTitle();    // 24 characters: AES-192
    static QString listening();    // 32: AES-256
    static QString reading();
    static QString quizTitle();
    static QString finishedQuiz();
};

// A fixed IV for the inputs that carry a plain record (hexadecimal, 16 bytes).
const std::string &fixedIv();

// Encrypts `plain` under `key` and `fixedIv()` into one Base64 item, as the server does.
std::string encryptItem(const std::string &plain, const QString &key);

// The input as an encrypted list response. Its first byte picks the form: even, the
// rest is the response body itself; odd, the rest is the plaintext of one record,
// encrypted under `key` into a well-formed list, so the decryption and the record
// reader see arbitrary plaintext too.
std::string encryptedListBody(const uint8_t *data, size_t size, const QString &key);

// The body parsed as a server's JSON reply is: no value when it is not JSON.
std::optional<core::Json> parseBody(const uint8_t *data, size_t size);

} // namespace quintavel::fuzz
