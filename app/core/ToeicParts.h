#pragma once

// The seven exam parts as the score screens count them, and how a score entry
// ({"title": "Question N", "score": 1 or 0}) and an answer list
// ([{"title": "Question N", "choiceIndex": 1 to 4}, ...]) are read.

#include "core/TestPart.h"

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace quintavel::core {

struct ToeicPart {
    int number;   // 1 to 7
    int last;     // highest question number of the part; the first part of a section takes everything below
    int total;    // questions in the part
    QString label;
};

// Parts 1-4 for Listening, 5-7 for Reading (none otherwise), in part order.
const QList<ToeicPart> &toeicParts(TestPart section);

// The position in toeicParts(section) of the part holding question `number`; none
// above 100.
std::optional<int> toeicPartIndex(TestPart section, int number);

// The score of an entry, from the text form of "score" (a whole number, or a text of one).
std::optional<int> scoreEntryScore(const nlohmann::ordered_json &entry);
// The question number of an entry: its "title" with every "Question " removed.
std::optional<int> scoreEntryQuestion(const nlohmann::ordered_json &entry);
// The choice (1-based, A = 1) an answer list holds for `title`: that of its last entry of
// that title with a whole-number "choiceIndex"; none when no entry has one.
std::optional<int> answerListChoice(const nlohmann::ordered_json &answers, const std::string &title);

} // namespace quintavel::core
