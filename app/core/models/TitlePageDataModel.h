#pragma once

#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// The title of one quiz of the quiz catalogue.
class TitlePageDataModel {
public:
    std::optional<qint64> quizNumber;     // number within its part; the list is sorted by it
    std::optional<QString> testSection;   // subtitle
    std::optional<QString> quizContestID; // identity; matches a finished quiz's `id`
    std::optional<QString> quizLink;      // test link base + "/addNew/" or "/addNewReading/" + test id

    // Texts must be text or null and `quizNumber` an integer or null; "Part" and
    // "description" are checked the same way and not kept. Throws JsonReadError.
    static TitlePageDataModel fromJson(const Json &json);
};

} // namespace quintavel::core
