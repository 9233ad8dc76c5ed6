/*
 * Builds replies with a compact JSON body; error() goes through json(), so both share one
 * encoding.
 */
#include "HttpReply.h"

namespace quintavel::devserver {

HttpReply HttpReply::json(const nlohmann::ordered_json &value, int status)
{
    // Invalid UTF-8 is replaced instead of throwing.
    const std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return HttpReply{status, "application/json", QByteArray::fromStdString(text)};
}

HttpReply HttpReply::error(int status, const QString &message)
{
    return json(nlohmann::ordered_json{{"error", message.toStdString()}}, status);
}

} // namespace quintavel::devserver
