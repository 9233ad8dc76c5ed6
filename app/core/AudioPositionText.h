#pragma once

#include "core/TimeText.h"

namespace quintavel::core {

// H:MM:SS.ffffff, the form a snapshot keeps an audio position in (0:00:00.000000 is
// zero; a negative duration counts as zero). parseDuration reads it back exactly.
QString audioPositionText(Duration duration);

} // namespace quintavel::core
