#pragma once

#include <QString>

namespace quintavel::core {

// What a log line shows of a text that came from outside (a server body, a room
// message): at most kLogExcerptLength characters, then how many were left out, so a
// large or hostile body cannot flood the log.
constexpr int kLogExcerptLength = 600;
QString logExcerpt(const QString &text);

} // namespace quintavel::core
