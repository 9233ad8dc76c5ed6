#pragma once

#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// A snapshot of a test in progress, enough to resume it. Stored as JSON text under the
// `testCache` preference with its keys in this order.
class TestCache {
public:
    std::optional<QString> title;
    std::optional<Json> realTestUserAnswer; // [{"title", "choiceIndex"}], title text order
    std::optional<Json> realTestUserScore;  // [{"title", "score"}], title text order
    std::optional<QString> audioRemain;     // H:MM:SS.ffffff
    std::optional<QString> timeRemain;      // remaining Reading seconds, or ""

    Json toJson() const;
    // Texts must be text or null, the lists lists or null. Throws JsonReadError.
    static TestCache fromJson(const Json &json);
};

} // namespace quintavel::core
