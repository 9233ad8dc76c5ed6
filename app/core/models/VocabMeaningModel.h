#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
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

    // Throws std::invalid_argument when the value is not an object or a known key holds
    // something other than text or null.
    static VocabMeaningModel fromJson(const nlohmann::json &json);
};

} // namespace quintavel::core
