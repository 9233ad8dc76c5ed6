/*
 * Turns plain records into an encrypted list response: item() encrypts and encodes one text, and
 * listBody() wraps the results together with the IV. Key and IV are fixed at construction, so
 * items passed to listBody() must come from the same object, or the IV it sends won't fit them.
 */
#include "PayloadEncryptor.h"

#include <QRandomGenerator>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace quintavel::testing {

PayloadEncryptor::PayloadEncryptor(const QString &keyText) : m_key(keyText.toUtf8()), m_iv(16, '\0')
{
    // Four 32-bit words fill exactly the 16 bytes of m_iv, one AES block.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(m_iv.data()), 4);
}

std::string PayloadEncryptor::item(const std::string &plainText) const
{
    // Counts UTF-8 bytes, not characters: 24 characters with one "é" among them make 25 bytes and
    // are refused.
    const EVP_CIPHER *cipher = m_key.size() == 24 ? EVP_aes_192_cbc()
                             : m_key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher)
        throw std::invalid_argument("key must be 24 or 32 bytes");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 32 spare suffice: a 16-byte text becomes 32 bytes, half from
    // Update and half from Final.
    QByteArray out(int(plainText.size()) + 32, '\0');
    int written = 0;
    int tail = 0;
    const auto *key = reinterpret_cast<const unsigned char *>(m_key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(m_iv.constData());
    auto *buffer = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_EncryptInit_ex(context.get(), cipher, nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(context.get(), buffer, &written, reinterpret_cast<const unsigned char *>(plainText.data()),
                          int(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), buffer + written, &tail) != 1)
        throw std::runtime_error("encryption failed");
    // Drops the unused spare bytes, which would otherwise be encoded too.
    out.resize(written + tail);
    return out.toBase64().toStdString();
}

QByteArray PayloadEncryptor::listBody(const std::vector<std::string> &items) const
{
    nlohmann::ordered_json body = nlohmann::ordered_json::array();
    body.push_back({{"user", m_iv.toHex().toStdString()}, {"data", items}});
    return QByteArray::fromStdString(body.dump());
}

QByteArray PayloadEncryptor::listBody(const std::vector<nlohmann::ordered_json> &records) const
{
    std::vector<std::string> items;
    for (const auto &record : records)
        items.push_back(item(record));
    return listBody(items);
}

} // namespace quintavel::testing
