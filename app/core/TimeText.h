#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace quintavel::core {

// Durations are kept in microseconds: the snapshot stores audio positions with six
// fractional digits.
using Duration = std::chrono::microseconds;

// Reads [[H:]M:]S.ffffff (the snapshot's audio position). Hours and minutes are
// integers, the last piece decimal seconds rounded to the microsecond.
// No value when a piece does not parse; `error` then says which.
std::optional<Duration> parseDuration(const QString &text, QString *error = nullptr);

// HH:MM:SS from whole hours, minutes and seconds (hours keep all their digits past 99).
QString timeDurationToString(Duration duration);

} // namespace quintavel::core
