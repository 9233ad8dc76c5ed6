/*
 * Reads a status reply, checking for an object first; the status text is not interpreted.
 */
#include "VocabSaveWordStatus.h"

namespace quintavel::core {

VocabSaveWordStatus VocabSaveWordStatus::fromJson(const Json &json)
{
    json_fields::requireObject(json, "status reply");
    return {json_fields::requiredText(json, "status")};
}

} // namespace quintavel::core
