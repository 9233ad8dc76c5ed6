#pragma once

// The reading of an encrypted list response, as the fetch functions do it: the body
// through the response reader, then every item through one decryption operation.
#include "FuzzSupport.h"

#include "core/crypto/DecryptData.h"
#include "services/http/HttpResponse.h"

namespace quintavel::fuzz {

template <typename Decrypt>
auto readEncryptedList(const uint8_t *data, size_t size, const QString &key, services::Endpoint endpoint,
                       Decrypt &&decrypt)
{
    services::HttpResponse response(endpoint);
    response.statusCode = 200;
    response.jsonLabelled = true;
    response.body = QByteArray::fromStdString(encryptedListBody(data, size, key));
    using Records = decltype(core::decrypt_data::decryptAll(core::EncryptedList{}, decrypt));
    const auto list = response.encryptedList();
    if (!list)
        return Records{};
    return core::decrypt_data::decryptAll(*list, decrypt);
}

} // namespace quintavel::fuzz
