/*
 * Converts an attempt from and to JSON, checking the outer shape while the entries of both lists
 * pass through unchecked.
 */
#include "core/models/AnswerRecordModel.h"

namespace quintavel::core {

AnswerRecordModel AnswerRecordModel::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "answer record");
    AnswerRecordModel record;
    record.timeUse = TimeUse::fromJson(requiredObject(json, "timeUse"));
    record.timestamp = optionalText(json, "timestamp");
    record.lisofanswer = requiredArray(json, "lisofanswer");
    record.lisofscore = requiredArray(json, "lisofscore");
    return record;
}

Json AnswerRecordModel::toJson() const
{
    Json json = Json::object();
    json["timeUse"] = timeUse.toJson();
    // An absent time is written as null, not left out; fromJson reads that back as absent.
    json["timestamp"] = timestamp ? Json(timestamp->toStdString()) : Json();
    json["lisofanswer"] = lisofanswer;
    json["lisofscore"] = lisofscore;
    return json;
}

} // namespace quintavel::core
