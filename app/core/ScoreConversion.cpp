/*
 * Converts counts of right answers to scaled scores by table look-up, and totals score lists. Both
 * conversions share lookUp and differ only in the table; the count itself is the index, so a table
 * needs 101 cells for 0 to 100.
 */
#include "core/ScoreConversion.h"

#include <array>
#include <cmath>
#include <limits>

namespace quintavel::core {

namespace {

using Table = std::array<int, 101>;

// Row = tens of right answers, column = units. The Listening cell for 43 lies between
// 170 and 180; 175 keeps the table rising.
constexpr Table kListening = {
      0,   5,   5,   5,   5,   5,   5,   5,   5,   5,
      5,   5,   5,   5,   5,   5,   5,   5,  10,  15,
     20,  25,  30,  35,  40,  45,  50,  55,  60,  70,
     80,  85,  90,  95, 100, 105, 115, 125, 135, 140,
    150, 160, 170, 175, 180, 190, 200, 205, 215, 220,
    225, 230, 235, 245, 255, 260, 265, 275, 285, 290,
    295, 300, 310, 320, 325, 330, 335, 340, 345, 350,
    355, 360, 365, 370, 375, 385, 395, 400, 405, 415,
    420, 425, 430, 435, 440, 445, 455, 460, 465, 475,
    480, 485, 490, 495, 495, 495, 495, 495, 495, 495,
    495,
};

// For 43 right answers, row 4 and column 3 give 130 here, against 175 for Listening.
constexpr Table kReading = {
      0,   5,   5,   5,   5,   5,   5,   5,   5,   5,
      5,   5,   5,   5,   5,   5,   5,   5,   5,   5,
      5,   5,  10,  15,  20,  25,  30,  35,  40,  45,
     55,  60,  65,  70,  75,  80,  85,  90,  95, 105,
    115, 120, 125, 130, 135, 140, 145, 155, 160, 170,
    175, 185, 195, 205, 210, 215, 220, 230, 240, 245,
    250, 255, 260, 270, 275, 280, 285, 290, 295, 295,
    300, 310, 315, 320, 325, 330, 335, 340, 345, 355,
    360, 375, 375, 385, 390, 395, 405, 415, 420, 425,
    435, 440, 450, 455, 460, 470, 475, 485, 485, 490,
    495,
};

QString lookUp(const Table &table, int correct)
{
    // Keeps the index below inside the table; a negative count cast to size_t would become a huge
    // index.
    if (correct < 0 || correct >= int(table.size()))
        return QStringLiteral("0");
    return QString::number(table[std::size_t(correct)]);
}

} // namespace

QString convertListeningScore(int correct) { return lookUp(kListening, correct); }

QString convertReadingScore(int correct) { return lookUp(kReading, correct); }

std::optional<int> calculateTotalCorrect(const nlohmann::ordered_json &scores)
{
    if (!scores.is_array())
        return std::nullopt;
    double total = 0;
    for (const auto &entry : scores) {
        // One unusable entry voids the whole total, since skipping it would give a sum that looks
        // complete. An empty array totals 0.
        if (!entry.is_object())
            return std::nullopt;
        const auto score = entry.find("score");
        if (score == entry.end() || !score->is_number())
            return std::nullopt;
        // Fractions add up before the final truncation: 0.5 and 0.5 total 1, not 0.
        total += score->get<double>();
    }
    // Casting a double that does not fit in an int is undefined behaviour, so NaN, infinities and
    // oversized totals end here.
    if (!std::isfinite(total) || std::abs(total) > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(total); // truncates toward zero
}

} // namespace quintavel::core
