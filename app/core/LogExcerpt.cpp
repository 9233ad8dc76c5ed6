/*
 * Shortens long text for the log: 650 characters become the first 600 and "… (50 more
 * characters)".
 */
#include "core/LogExcerpt.h"

namespace quintavel::core {

QString logExcerpt(const QString &text)
{
    if (text.size() <= kLogExcerptLength)
        return text;
    return text.left(kLogExcerptLength) + QStringLiteral("… (%1 more characters)").arg(text.size() - kLogExcerptLength);
}

} // namespace quintavel::core
