/*
 * Wraps OpenSSL's AES-CBC for payloads. encrypt() and decrypt() share run(), which differs only by
 * a direction flag, and add Base64 on the outside. Failures come back as an empty optional, except
 * a failing random source, which ends the process.
 */
#include "PayloadCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace quintavel::devserver {

namespace {

const EVP_CIPHER *cipherFor(const QByteArray &key)
{
    switch (key.size()) {
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> run(const QByteArray &key, const QByteArray &iv, const QByteArray &input, bool encrypt)
{
    const EVP_CIPHER *cipher = cipherFor(key);
    // Both sizes are checked here because OpenSSL receives bare pointers and would read past a
    // shorter key or IV.
    if (!cipher || iv.size() != 16)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The 32 spare bytes cover that
    // and the extra block OpenSSL may need while decrypting.
    QByteArray output(input.size() + 32, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // The last block is written behind what the update step produced. When decrypting, bad padding
    // or an incomplete block shows up here.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    output.resize(written + finalWritten);
    return output;
}

} // namespace

PayloadCipher::PayloadCipher(QByteArray key) : m_key(std::move(key)) {}

// Checks the key's length only.
bool PayloadCipher::isValid() const
{
    return cipherFor(m_key) != nullptr;
}

QByteArray PayloadCipher::freshIv()
{
    QByteArray iv(16, Qt::Uninitialized);
    // The buffer is uninitialised until this succeeds, so a failure must not return it.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), static_cast<int>(iv.size())) != 1)
        qFatal("the secure random source failed");
    return iv;
}

std::optional<QByteArray> PayloadCipher::encrypt(const QByteArray &plain, const QByteArray &iv) const
{
    auto cipherText = run(m_key, iv, plain, true);
    if (!cipherText)
        return std::nullopt;
    return cipherText->toBase64();
}

std::optional<QByteArray> PayloadCipher::decrypt(const QByteArray &base64, const QByteArray &iv) const
{
    // Strict decoding refuses stray characters instead of skipping them, so damaged text fails
    // before the cipher runs.
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return run(m_key, iv, *decoded, false);
}

} // namespace quintavel::devserver
