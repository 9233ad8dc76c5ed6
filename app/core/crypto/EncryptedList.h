#pragma once

#include "core/models/JsonFields.h"

#include <string>
#include <vector>

namespace quintavel::core {

// An encrypted list response: one IV for all items, each item one record in Base64.
class EncryptedList {
public:
    std::string iv;                 // `user`: 32 hexadecimal digits
    std::vector<std::string> items; // `data`

    // From a response body: an array whose first element is an object with a text
    // `user` and a list `data` of texts. Throws JsonReadError on any other shape.
    static EncryptedList fromJson(const Json &body);
};

} // namespace quintavel::core
