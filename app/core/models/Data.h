#pragma once

#include "core/models/AnswerRecordModel.h"
#include "core/models/JsonFields.h"

#include <vector>

namespace quintavel::core {

// The attempts of a finished quiz.
class Data {
public:
    std::vector<AnswerRecordModel> timestamp;

    // "timestamp" must be a list of answer records. Throws JsonReadError.
    static Data fromJson(const Json &json);
    Json toJson() const;
};

} // namespace quintavel::core
