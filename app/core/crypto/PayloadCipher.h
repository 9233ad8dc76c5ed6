#pragma once

#include <QByteArray>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quintavel::core {

// A content item that cannot be decrypted; the message says which step failed.
class DecryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-CBC with PKCS#7 padding over OpenSSL EVP. The key's length picks the variant:
// 24 bytes AES-192, 32 bytes AES-256. Every call uses a fresh cipher context.
class PayloadCipher {
public:
    // Decrypts one content item: Base64 ciphertext, hexadecimal 16-byte IV, key text
    // (its UTF-8 bytes are the key). Throws DecryptError.
    static std::string decryptItem(std::string_view base64Item, std::string_view hexIv, const QByteArray &key);

    enum class Padding { pkcs7, none };

    // The raw cipher over bytes. Throws DecryptError on a bad key or IV length or bad padding.
    static std::string decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv,
                               Padding padding = Padding::pkcs7);

    // Strict decoders; throw DecryptError on any character outside the alphabet.
    static QByteArray fromHex(std::string_view hex);
    static QByteArray fromBase64(std::string_view base64);
};

} // namespace quintavel::core
