#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace quintavel::core {

// TOEIC scaled scores (0-495) from the number of right answers (0-100); any other
// number scales to "0".
QString convertListeningScore(int correct);
QString convertReadingScore(int correct);

// Sum of the "score" values of a score list ({"title", "score"} entries), truncated to
// an integer. No value when the list is not an array or an entry carries no numeric
// score: such a list has no meaningful total.
std::optional<int> calculateTotalCorrect(const nlohmann::ordered_json &scores);

} // namespace quintavel::core
