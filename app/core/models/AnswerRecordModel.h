#pragma once

#include "core/models/JsonFields.h"
#include "core/models/TimeUse.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// One stored attempt of a test or quiz, as the content server returns it.
class AnswerRecordModel {
public:
    TimeUse timeUse;
    std::optional<QString> timestamp; // milliseconds since 1970 UTC, as text; the record's identity
    Json lisofanswer = Json::array(); // answer entries {"title", "choiceIndex"}
    Json lisofscore = Json::array();  // score entries {"title", "score"}

    // "timeUse" must be an object, "timestamp" text or null, the two lists lists.
    // Throws JsonReadError.
    static AnswerRecordModel fromJson(const Json &json);
    Json toJson() const;
};

} // namespace quintavel::core
