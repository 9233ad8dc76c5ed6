/*
 * Maps a scaled section score to a level by walking that section's threshold table from the top
 * and taking the first threshold the score reaches. cefrText then gives the level its display
 * text.
 */
#include "core/exam/CefrLevel.h"

#include <array>
#include <utility>

namespace quintavel::core {

namespace {

using Thresholds = std::array<std::pair<int, CefrLevel>, 5>;

// Lowest scaled score of each level, highest level first.
constexpr Thresholds kListening{{{490, CefrLevel::C1}, {400, CefrLevel::B2}, {275, CefrLevel::B1},
                                 {110, CefrLevel::A2}, {60, CefrLevel::A1}}};
// The sections differ, so the same score can mean different levels: 390 is B2 in Reading but B1 in
// Listening.
constexpr Thresholds kReading{{{455, CefrLevel::C1}, {385, CefrLevel::B2}, {275, CefrLevel::B1},
                               {115, CefrLevel::A2}, {60, CefrLevel::A1}}};

} // namespace

CefrLevel cefrLevel(TestPart section, int scaledScore)
{
    const Thresholds &table = section == TestPart::listening ? kListening : kReading;
    // The first hit wins, so the tables must stay in descending order. A score of 59 passes every
    // row and falls through to belowA1.
    for (const auto &[lowest, level] : table) {
        if (scaledScore >= lowest)
            return level;
    }
    return CefrLevel::belowA1;
}

QString cefrText(CefrLevel level)
{
    switch (level) {
    case CefrLevel::A1:
        return QStringLiteral("A1");
    case CefrLevel::A2:
        return QStringLiteral("A2");
    case CefrLevel::B1:
        return QStringLiteral("B1");
    case CefrLevel::B2:
        return QStringLiteral("B2");
    case CefrLevel::C1:
        return QStringLiteral("C1");
    case CefrLevel::belowA1:
        break;
    }
    return QStringLiteral("ต่ำกว่า A1");
}

} // namespace quintavel::core
