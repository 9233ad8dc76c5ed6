/*
 * Encrypts each record separately, in list order, and wraps the results in one reply. One failure
 * turns the whole reply into a 500, so a client gets no partial list.
 */
#include "EncryptedList.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

HttpReply EncryptedList::reply(const PayloadCipher &cipher, const json &records)
{
    const QByteArray iv = PayloadCipher::freshIv();
    json items = json::array();
    for (const json &record : records) {
        const std::string plain = record.dump(-1, ' ', false, json::error_handler_t::replace);
        auto item = cipher.encrypt(QByteArray::fromStdString(plain), iv);
        if (!item)
            return HttpReply::error(500, QStringLiteral("the payload could not be encrypted"));
        items.push_back(item->toStdString());
    }
    json head = json::object();
    head["user"] = iv.toHex().toStdString();
    head["data"] = std::move(items);
    // Even without records the outer array holds one object, with an empty "data" list.
    return HttpReply::json(json::array({head}));
}

} // namespace quintavel::devserver
