#pragma once

#include "core/models/JsonFields.h"

#include <QString>

namespace quintavel::core {

// The answer to saving or deleting a word: "success" or the server's reason.
struct VocabSaveWordStatus {
    QString status;

    // Throws JsonReadError unless the value is an object with a text "status".
    static VocabSaveWordStatus fromJson(const Json &json);
};

} // namespace quintavel::core
