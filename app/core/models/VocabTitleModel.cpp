/*
 * Reads one catalogue entry; the braces fill the struct by position, so image, name, title must
 * keep that order.
 */
#include "VocabTitleModel.h"

namespace quintavel::core {

VocabTitleModel VocabTitleModel::fromJson(const Json &json)
{
    json_fields::requireObject(json, "vocabulary list");
    return {json_fields::requiredText(json, "image"), json_fields::requiredText(json, "name"),
            json_fields::requiredText(json, "title")};
}

} // namespace quintavel::core
