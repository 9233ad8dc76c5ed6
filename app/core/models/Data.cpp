/*
 * Converts a quiz's attempts between a JSON list and a vector, keeping their order and leaving
 * each record to AnswerRecordModel.
 */
#include "core/models/Data.h"

namespace quintavel::core {

Data Data::fromJson(const Json &json)
{
    json_fields::requireObject(json, "data");
    Data data;
    const Json &records = json_fields::requiredArray(json, "timestamp");
    data.timestamp.reserve(records.size());
    // One record that does not read throws out of the loop, so the whole list is refused.
    for (const Json &record : records)
        data.timestamp.push_back(AnswerRecordModel::fromJson(record));
    return data;
}

Json Data::toJson() const
{
    Json records = Json::array();
    for (const AnswerRecordModel &record : timestamp)
        records.push_back(record.toJson());
    Json json = Json::object();
    json["timestamp"] = std::move(records);
    return json;
}

} // namespace quintavel::core
