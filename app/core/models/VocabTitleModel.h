#pragma once

#include "core/models/JsonFields.h"

#include <QString>

namespace quintavel::core {

// One vocabulary list of a catalogue: its picture, the key that fetches its words, and
// the name shown.
struct VocabTitleModel {
    QString image;
    QString name;
    QString title;

    // Throws JsonReadError unless the value is an object with text "image", "name" and "title".
    static VocabTitleModel fromJson(const Json &json);
};

} // namespace quintavel::core
