#pragma once

#include <QString>

namespace quintavel::core::review {

// How long until a card comes back, as the grade buttons and the review screen say it:
// "10 นาที", "3 ชั่วโมง", "4 วัน", "1.5 เดือน", "2 ปี".
QString intervalText(qint64 ms);

} // namespace quintavel::core::review
