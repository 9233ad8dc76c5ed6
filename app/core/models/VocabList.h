#pragma once

#include "core/models/JsonFields.h"

#include <QString>

namespace quintavel::core {

// One word of a word list.
struct VocabList {
    QString word;

    // Throws JsonReadError unless the value is an object with a text "word".
    static VocabList fromJson(const Json &json);
};

} // namespace quintavel::core
