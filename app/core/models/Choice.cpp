/*
 * Reads the four choices by copy or by move through one template, and writes them back under the
 * same keys.
 */
#include "core/models/Choice.h"

namespace quintavel::core {

namespace {

// `Source` is `const Json` (values copied) or `Json` (values moved out).
template <typename Source>
Choice readChoice(Source &json)
{
    using namespace json_fields;
    requireObject(json, "choice");
    Choice choice;
    choice.A = take(json, "A");
    choice.B = take(json, "B");
    choice.C = take(json, "C");
    choice.D = take(json, "D");
    return choice;
}

} // namespace

Choice Choice::fromJson(const Json &json)
{
    return readChoice(json);
}

Choice Choice::fromJson(Json &&json)
{
    return readChoice(json);
}

Json Choice::toJson() const
{
    Json json = Json::object();
    // All four keys are written even when a value is null, so a three-choice question gets a null
    // D.
    json["A"] = A;
    json["B"] = B;
    json["C"] = C;
    json["D"] = D;
    return json;
}

} // namespace quintavel::core
