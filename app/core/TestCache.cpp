/*
 * Converts the test snapshot to and from JSON. toJson writes all five keys, with null for a field
 * that has no value. fromJson reads them back and lets the list helper tell an absent list from
 * one of the wrong type.
 */
#include "core/TestCache.h"

namespace quintavel::core {

using namespace json_fields;

namespace {

Json textOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

// A missing key and a null both give no value, an empty list stays a list, and anything else
// throws.
std::optional<Json> listOrNull(const Json &object, const char *key)
{
    if (!object.contains(key) || object.at(key).is_null())
        return std::nullopt;
    if (!object.at(key).is_array())
        throw JsonReadError(QStringLiteral("%1 must be a list").arg(QLatin1String(key)).toStdString());
    return object.at(key);
}

} // namespace

Json TestCache::toJson() const
{
    Json json = Json::object();
    // The order of these assignments is the key order of the stored text.
    json["title"] = textOrNull(title);
    json["realTestUserAnswer"] = realTestUserAnswer.value_or(Json(nullptr));
    json["realTestUserScore"] = realTestUserScore.value_or(Json(nullptr));
    json["audioRemain"] = textOrNull(audioRemain);
    json["timeRemain"] = textOrNull(timeRemain);
    return json;
}

TestCache TestCache::fromJson(const Json &json)
{
    requireObject(json, "testCache");
    TestCache cache;
    cache.title = optionalText(json, "title");
    cache.realTestUserAnswer = listOrNull(json, "realTestUserAnswer");
    cache.realTestUserScore = listOrNull(json, "realTestUserScore");
    cache.audioRemain = optionalText(json, "audioRemain");
    cache.timeRemain = optionalText(json, "timeRemain");
    return cache;
}

} // namespace quintavel::core
