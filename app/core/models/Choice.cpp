#include "core/models/Choice.h"

namespace quintavel::core {

Choice Choice::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "choice");
    Choice choice;
    choice.A = member(json, "A");
    choice.B = member(json, "B");
    choice.C = member(json, "C");
    choice.D = member(json, "D");
    return choice;
}

Json Choice::toJson() const
{
    Json json = Json::object();
    json["A"] = A;
    json["B"] = B;
    json["C"] = C;
    json["D"] = D;
    return json;
}

} // namespace quintavel::core
