/*
 * Turns encoded ciphertext into plaintext in three stages: the hexadecimal IV and the Base64 item
 * are decoded to bytes, the key length selects a cipher, and OpenSSL decrypts inside the decoded
 * buffer. decryptItem runs all the stages, while decrypt takes raw bytes and joins at the last
 * one. The fetched cipher objects and the Base64 table are built once and shared; all other state
 * belongs to one call. A step that fails throws DecryptError.
 */
#include "core/crypto/PayloadCipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace quintavel::core {

namespace {

// The algorithm objects are stateless; fetching them once spares a provider lookup
// per item. Each item still gets its own context.
const EVP_CIPHER *cipherFor(int keyLength)
{
    struct Fetched {
        EVP_CIPHER *aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
        EVP_CIPHER *aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
        ~Fetched()
        {
            EVP_CIPHER_free(aes192);
            EVP_CIPHER_free(aes256);
        }
    };
    // A function-local static is initialised once even when several threads arrive together; its
    // destructor releases the fetched ciphers at program exit.
    static const Fetched fetched;
    switch (keyLength) {
    case 24:
        return fetched.aes192;
    case 32:
        return fetched.aes256;
    default:
        return nullptr;
    }
}

// Returns 0 to 15 for a digit in either case, or -1, which fromHex tests for.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

QByteArray PayloadCipher::fromHex(std::string_view hex)
{
    // An even length also keeps hex[i + 1] inside the view in the loop below.
    if (hex.size() % 2 != 0)
        throw DecryptError("IV is not hexadecimal: odd number of digits");
    QByteArray bytes(qsizetype(hex.size() / 2), Qt::Uninitialized);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            throw DecryptError("IV is not hexadecimal");
        // The first digit is the high half: "af" gives 10 and 15, so (10 << 4) | 15 = 175.
        bytes[qsizetype(i / 2)] = char((high << 4) | low);
    }
    return bytes;
}

namespace {

// A table decoder: Qt's own decoder costs more than the AES and the JSON parse of an
// item together. Standard alphabet; the padding may be left out; anything else fails.
// `Bytes` is QByteArray or std::string.
template <typename Bytes>
Bytes decodeBase64(std::string_view base64)
{
    // Characters outside the alphabet map to -1. Valid values are 0 to 63, so the sign alone tells
    // the two apart.
    static const std::array<signed char, 256> table = [] {
        std::array<signed char, 256> t;
        t.fill(-1);
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[size_t(static_cast<unsigned char>(alphabet[i]))] = static_cast<signed char>(i);
        return t;
    }();
    size_t length = base64.size();
    size_t padding = 0;
    // At most two '=' are taken off. A third stays in the counted length and fails the table
    // lookup as an ordinary character.
    while (length > 0 && padding < 2 && base64[length - 1] == '=') {
        --length;
        ++padding;
    }
    // Padded text must fill whole groups of four. One leftover character carries only 6 bits, too
    // few for a byte, so that length is refused with or without padding.
    if ((padding > 0 && base64.size() % 4 != 0) || length % 4 == 1)
        throw DecryptError("item is not Base64");

    Bytes bytes;
    // Four characters give three bytes, and a rest of two or three gives one or two. For 7
    // characters that is 1 * 3 + 2 = 5 bytes.
    bytes.resize(static_cast<decltype(bytes.size())>(length / 4 * 3 + (length % 4 ? length % 4 - 1 : 0)));
    const auto *in = reinterpret_cast<const unsigned char *>(base64.data());
    char *out = bytes.data();
    // Collects the sign bit of every lookup, so the loop needs no branch per character. One -1
    // makes it negative for good, and the check after the loop discards the output.
    int invalid = 0;
    size_t i = 0;
    for (; i + 4 <= length; i += 4) {
        const int a = table[in[i]], b = table[in[i + 1]], c = table[in[i + 2]], d = table[in[i + 3]];
        invalid |= a | b | c | d;
        // Four 6-bit values form 24 bits, written high byte first: "TWFu" looks up as 19, 22, 5,
        // 46, which packs to 0x4D616E, the bytes of "Man".
        const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6 | unsigned(d);
        *out++ = char(v >> 16);
        *out++ = char(v >> 8);
        *out++ = char(v);
    }
    if (length - i >= 2) {
        const int a = table[in[i]], b = table[in[i + 1]];
        const int c = length - i == 3 ? table[in[i + 2]] : 0;
        invalid |= a | b | c;
        const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6;
        *out++ = char(v >> 16);
        if (length - i == 3)
            *out++ = char(v >> 8);
    }
    if (invalid < 0)
        throw DecryptError("item is not Base64");
    return bytes;
}

// Decrypts `text` in its own buffer (OpenSSL allows input and output to be the same
// memory) and cuts it to the plaintext: one buffer per item instead of two.
std::string decryptInPlace(std::string text, const QByteArray &key, const QByteArray &iv,
                           PayloadCipher::Padding padding)
{
    const EVP_CIPHER *cipher = cipherFor(int(key.size()));
    if (!cipher)
        throw DecryptError("key must be 24 or 32 bytes, not " + std::to_string(key.size()));
    // OpenSSL receives bare pointers without lengths, so a short IV would be read past its end.
    if (iv.size() != 16)
        throw DecryptError("IV must be 16 bytes, not " + std::to_string(iv.size()));
    if (text.empty() || text.size() % 16 != 0)
        throw DecryptError("ciphertext is not a whole number of AES blocks");

    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        throw DecryptError("no cipher context");
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_DecryptInit_ex2(context.get(), cipher, keyBytes, ivBytes, nullptr) != 1)
        throw DecryptError("cipher set-up failed");
    // Padding removal is on by default, and the context has to be set up before it can be switched
    // off.
    if (padding == PayloadCipher::Padding::none)
        EVP_CIPHER_CTX_set_padding(context.get(), 0);

    auto *bytes = reinterpret_cast<unsigned char *>(text.data());
    int written = 0;
    // With padding on, the last block is held back until the final call, because it may be
    // padding. A 20-byte plaintext arrives as 32 bytes: 16 are written here, 4 by the final call,
    // and the resize cuts the text to 20.
    if (EVP_DecryptUpdate(context.get(), bytes, &written, bytes, int(text.size())) != 1)
        throw DecryptError("decryption failed");
    int tail = 0;
    if (EVP_DecryptFinal_ex(context.get(), bytes + written, &tail) != 1) {
        ERR_clear_error(); // the queue is per thread; leave it clean for the next item
        throw DecryptError("bad padding (wrong key or damaged item)");
    }
    text.resize(size_t(written + tail));
    return text;
}

} // namespace

QByteArray PayloadCipher::fromBase64(std::string_view base64)
{
    return decodeBase64<QByteArray>(base64);
}

std::string PayloadCipher::decrypt(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv,
                                   Padding padding)
{
    // toStdString makes a copy, so decrypting in place leaves the caller's ciphertext untouched.
    return decryptInPlace(cipherText.toStdString(), key, iv, padding);
}

std::string PayloadCipher::decryptItem(std::string_view base64Item, std::string_view hexIv, const QByteArray &key)
{
    const QByteArray iv = fromHex(hexIv);
    return decryptInPlace(decodeBase64<std::string>(base64Item), key, iv, Padding::pkcs7);
}

} // namespace quintavel::core
