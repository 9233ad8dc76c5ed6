#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace quintavel::devserver {

// AES-CBC with PKCS#7 padding under one payload key. The key's length picks the variant
// (24 bytes AES-192, 32 bytes AES-256). Every encrypted list gets its own random IV.
class PayloadCipher {
public:
    explicit PayloadCipher(QByteArray key);

    bool isValid() const;

    // A fresh random 16-byte IV from the system's secure source.
    static QByteArray freshIv();

    // Base64 of the ciphertext of `plain` under this key and `iv`; nothing if the cipher fails.
    std::optional<QByteArray> encrypt(const QByteArray &plain, const QByteArray &iv) const;
    std::optional<QByteArray> decrypt(const QByteArray &base64, const QByteArray &iv) const;

private:
    QByteArray m_key;
};

} // namespace quintavel::devserver
