#pragma once

#include "core/models/JsonFields.h"

namespace quintavel::core {

// The four answer choices of a question. The values are kept as they arrive; the
// screens read them as text (json_fields::textOrEmpty). Part 2 questions use only A to C.
class Choice {
public:
    Json A;
    Json B;
    Json C;
    Json D;

    // The value must be an object; absent keys read as null. Throws JsonReadError.
    static Choice fromJson(const Json &json);
    // The same, moving the values out of `json`.
    static Choice fromJson(Json &&json);
    Json toJson() const;
};

} // namespace quintavel::core
