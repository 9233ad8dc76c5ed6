#pragma once

// Whole numbers the server and the store write as text (scores, question numbers, time
// stamps, the hours and minutes of a time): spaces around the digits are allowed, any
// other text, or a number out of the range of T, is refused.

#include <QString>

#include <optional>
#include <utility>

namespace quintavel::core {

template <typename T = qint64>
std::optional<T> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || !std::in_range<T>(value))
        return std::nullopt;
    return static_cast<T>(value);
}

} // namespace quintavel::core
