#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace quintavel::core {

// One word of a word list.
struct VocabList {
    QString word;

    // Throws std::invalid_argument unless the value is an object with a text "word".
    static VocabList fromJson(const nlohmann::json &json);
};

} // namespace quintavel::core
