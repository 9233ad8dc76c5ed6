#pragma once

#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// One meaning of an English word as the web site API sends it.
struct VocabMeaningModel {
    std::optional<QString> entry;
    std::optional<QString> pronunciation;
    std::optional<QString> pos;
    std::optional<QString> translation;
    std::optional<QString> synonym;
    std::optional<QString> ipa;
    std::optional<QString> example;

    // Throws JsonReadError when the value is not an object or a known key holds
    // something other than text or null.
    static VocabMeaningModel fromJson(const Json &json);
    // The same keys, absent values as null (the meanings kept for offline review).
    Json toJson() const;
};

} // namespace quintavel::core
