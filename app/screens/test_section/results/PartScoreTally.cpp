/*
 * Adds up question scores by exam part. Both public methods run the same tally and differ only in
 * the section they pass.
 */
#include "PartScoreTally.h"

#include "core/ToeicParts.h"

namespace quintavel::screens {

namespace {

QList<PartScore> tally(const nlohmann::ordered_json &scores, core::TestPart section)
{
    const auto &ranges = core::toeicParts(section);
    QList<PartScore> parts;
    // Every part gets an entry first, so input that is not an array still yields all parts with 0
    // correct.
    for (const auto &range : ranges)
        parts << PartScore{0, range.total, range.label};
    if (scores.is_array()) {
        for (const auto &entry : scores) {
            const auto score = core::scoreEntryScore(entry);
            const auto number = core::scoreEntryQuestion(entry);
            if (!score || !number)
                continue;
            // The index fits this list because both come from the same section; a number with no
            // part is ignored.
            if (const auto index = core::toeicPartIndex(section, *number))
                parts[*index].correct += *score;
        }
    }
    return parts;
}

} // namespace

QList<PartScore> PartScoreTally::listening(const nlohmann::ordered_json &scores)
{
    return tally(scores, core::TestPart::listening);
}

QList<PartScore> PartScoreTally::reading(const nlohmann::ordered_json &scores)
{
    return tally(scores, core::TestPart::reading);
}

} // namespace quintavel::screens
