#pragma once

#include "HttpReply.h"
#include "PayloadCipher.h"

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// The encrypted reply form: [{"user": IV in hex, "data": [one Base64 item per record]}],
// every record as compact UTF-8 JSON under one key and one fresh IV.
class EncryptedList {
public:
    static HttpReply reply(const PayloadCipher &cipher, const nlohmann::ordered_json &records);
};

} // namespace quintavel::devserver
