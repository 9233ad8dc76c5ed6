/*
 * Reads and writes three optional texts, rejecting a value that is not an object before any key is
 * read.
 */
#include "core/models/TimeUse.h"

namespace quintavel::core {

namespace {
Json textOrNull(const std::optional<QString> &text)
{
    // Absent becomes null while an empty text stays "", so toJson puts out all three keys in
    // either case.
    return text ? Json(text->toStdString()) : Json();
}
} // namespace

TimeUse TimeUse::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "timeUse");
    TimeUse time;
    time.timeUse = optionalText(json, "timeUse");
    time.userOnTime = optionalText(json, "userOnTime");
    time.expectedTime = optionalText(json, "expectedTime");
    return time;
}

Json TimeUse::toJson() const
{
    Json json = Json::object();
    json["timeUse"] = textOrNull(timeUse);
    json["userOnTime"] = textOrNull(userOnTime);
    json["expectedTime"] = textOrNull(expectedTime);
    return json;
}

} // namespace quintavel::core
