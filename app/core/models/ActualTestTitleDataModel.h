#pragma once

#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// One catalogue entry: a full Listening or Reading test.
class ActualTestTitleDataModel {
public:
    std::optional<QString> title;        // also the key of a cached unfinished attempt
    std::optional<QString> imageLink;
    std::optional<QString> detailsLink;  // test link base + path prefix + test id
    std::optional<QString> rcOrLCID;     // the part under which the test's answer records are filed
    std::optional<QString> soundLink;
    std::optional<qint64> index;         // catalogue order
    std::optional<QString> displayTitle;

    // Text keys must hold text or null and `index` an integer or null; `pdfLink` is
    // checked the same way and not kept. Throws JsonReadError otherwise.
    static ActualTestTitleDataModel fromJson(const Json &json);
};

} // namespace quintavel::core
