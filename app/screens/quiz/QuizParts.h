#pragma once

#include "core/TestPart.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quintavel::screens {

// The seven part labels of the quiz area and what each is.
class QuizParts {
public:
    // "Part 1" … "Part 7", in this order.
    static const QStringList &labels();
    // Listening for "Part 1" to "Part 4", Reading for "Part 5" to "Part 7", nothing else.
    static std::optional<core::TestPart> sectionOf(const QString &label);
    // The label as the servers know it: without blanks.
    static QString serverText(const QString &label) { return QString(label).remove(QLatin1Char(' ')); }
};

} // namespace quintavel::screens
