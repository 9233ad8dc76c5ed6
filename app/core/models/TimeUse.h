#pragma once

#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// The time data of an answer record.
class TimeUse {
public:
    std::optional<QString> timeUse;      // Reading time left at submission, HH:MM:SS
    std::optional<QString> userOnTime;   // "UserOnTimeReading.<value>", or "" for Listening
    std::optional<QString> expectedTime; // the allowed time, HH:MM:SS

    // Each key must be text or null. Throws JsonReadError.
    static TimeUse fromJson(const Json &json);
    Json toJson() const;
};

} // namespace quintavel::core
