#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quintavel::testing {

// Encrypts content records the way the content server does (AES-CBC, PKCS#7, key =
// UTF-8 bytes of the key text, one random IV per response), so fetch tests can script
// real encrypted list responses.
class PayloadEncryptor {
public:
    explicit PayloadEncryptor(const QString &keyText);

    // One item: the Base64 ciphertext of `plainText` under this response's IV.
    std::string item(const std::string &plainText) const;
    std::string item(const nlohmann::ordered_json &record) const { return item(record.dump()); }

    // The whole response body: [{"user": <hex IV>, "data": [<items>]}].
    QByteArray listBody(const std::vector<std::string> &items) const;
    QByteArray listBody(const std::vector<nlohmann::ordered_json> &records) const;

    const QByteArray &iv() const { return m_iv; }

private:
    QByteArray m_key;
    QByteArray m_iv;
};

} // namespace quintavel::testing
