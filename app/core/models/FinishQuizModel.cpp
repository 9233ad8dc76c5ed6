/*
 * Reads and writes a quiz's id and attempts under the same two keys, leaving the attempts to Data.
 */
#include "core/models/FinishQuizModel.h"

namespace quintavel::core {

FinishQuizModel FinishQuizModel::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "finished quiz");
    FinishQuizModel model;
    // Empty text passes; an absent id throws.
    model.id = requiredText(json, "id");
    model.data = Data::fromJson(requiredObject(json, "data"));
    return model;
}

Json FinishQuizModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["data"] = data.toJson();
    return json;
}

} // namespace quintavel::core
