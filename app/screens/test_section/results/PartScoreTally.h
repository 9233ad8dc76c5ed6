#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

namespace quintavel::screens {

// The number right in each exam part of one section, counted from a score list
// ({"title": "Question N", "score": 1 or 0} entries).
struct PartScore {
    int correct = 0;
    int total = 0;
    QString label;
};

class PartScoreTally {
public:
    // Parts 1-4 of Listening or 5-7 of Reading, in part order. Numbers above 100 count
    // nowhere; an entry whose title or score is not a whole number is skipped.
    static QList<PartScore> listening(const nlohmann::ordered_json &scores);
    static QList<PartScore> reading(const nlohmann::ordered_json &scores);
};

} // namespace quintavel::screens
