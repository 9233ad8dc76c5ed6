/*
 * Checks the shape of an encrypted list response from the outside in, then copies out the IV and
 * the items, still encoded. Nothing is decoded here, so a malformed IV or item only shows up when
 * it is decrypted.
 */
#include "core/crypto/EncryptedList.h"

namespace quintavel::core {

EncryptedList EncryptedList::fromJson(const Json &body)
{
    if (!body.is_array())
        throw JsonReadError(std::string("the response is ") + body.type_name() + ", expected a list");
    if (body.empty())
        throw JsonReadError("the response list is empty");
    const Json &first = body.front();
    json_fields::requireObject(first, "first element of the response");
    const Json &user = json_fields::member(first, "user");
    if (!user.is_string())
        throw JsonReadError("\"user\" is " + std::string(user.type_name()) + ", expected text");
    const Json &data = json_fields::requiredArray(first, "data");
    EncryptedList list;
    list.iv = user.get<std::string>();
    list.items.reserve(data.size());
    // One item that is not text rejects the whole response, while an empty `data` gives a list
    // without items.
    for (const Json &item : data) {
        if (!item.is_string())
            throw JsonReadError("an item of \"data\" is " + std::string(item.type_name()) + ", expected text");
        list.items.push_back(item.get<std::string>());
    }
    return list;
}

} // namespace quintavel::core
