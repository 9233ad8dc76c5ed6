/*
 * Reads one word item, checking for an object before its text.
 */
#include "VocabList.h"

namespace quintavel::core {

VocabList VocabList::fromJson(const Json &json)
{
    json_fields::requireObject(json, "word item");
    return {json_fields::requiredText(json, "word")};
}

} // namespace quintavel::core
