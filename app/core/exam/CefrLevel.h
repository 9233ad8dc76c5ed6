#pragma once

#include "core/TestPart.h"

#include <QString>

namespace quintavel::core {

// The CEFR level a TOEIC section score reaches, on the thresholds the score report
// publishes for each section.
enum class CefrLevel { belowA1, A1, A2, B1, B2, C1 };

// The highest level whose threshold `scaledScore` (0-495) reaches in `section`
// (Listening or Reading; any other section reads as Reading).
CefrLevel cefrLevel(TestPart section, int scaledScore);

// "A1" to "C1"; a score under A1 reads "ต่ำกว่า A1".
QString cefrText(CefrLevel level);

} // namespace quintavel::core
