#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace quintavel::core {

// The answer to saving or deleting a word: "success" or the server's reason.
struct VocabSaveWordStatus {
    QString status;

    // Throws std::invalid_argument unless the value is an object with a text "status".
    static VocabSaveWordStatus fromJson(const nlohmann::json &json);
};

} // namespace quintavel::core
