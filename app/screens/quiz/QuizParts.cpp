/*
 * Supplies the fixed list of part labels and sorts a label into listening or reading by its
 * position in that list, so the order of the labels matters.
 */
#include "screens/quiz/QuizParts.h"

namespace quintavel::screens {

const QStringList &QuizParts::labels()
{
    static const QStringList parts{QStringLiteral("Part 1"), QStringLiteral("Part 2"), QStringLiteral("Part 3"),
                                   QStringLiteral("Part 4"), QStringLiteral("Part 5"), QStringLiteral("Part 6"),
                                   QStringLiteral("Part 7")};
    return parts;
}

std::optional<core::TestPart> QuizParts::sectionOf(const QString &label)
{
    const qsizetype index = labels().indexOf(label);
    if (index < 0)
        return std::nullopt;
    // The index starts at 0: "Part 4" has index 3 and is listening, "Part 5" has index 4 and is
    // reading.
    return index < 4 ? core::TestPart::listening : core::TestPart::reading;
}

} // namespace quintavel::screens
