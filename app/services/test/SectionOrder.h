#pragma once

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QString>
#include <vector>

namespace quintavel::services {

// Orders the sections of a test by the number of their first question ("Question N"),
// numerically, so a section starting at 100 follows one starting at 99.
class SectionOrder {
public:
    // False, with `error` set and the list untouched, when two or more sections are to
    // be ordered and one has no questions or a first title of another form.
    static bool sortByFirstQuestion(std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> &sections,
                                    QString &error);
};

} // namespace quintavel::services
