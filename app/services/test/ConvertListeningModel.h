#pragma once

#include "core/models/ActualListeningQuestionDetailModel.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <optional>
#include <span>
#include <vector>

namespace quintavel::services {

// Regroups the 100 questions of a Listening test, by position, into the exam's 28
// sections: part 1 as one page of 6, part 2 as pages of 6, 6, 7 and 6, parts 3 and 4
// in sets of three. The titles are not consulted.
class ConvertListeningModel {
public:
    // No value for fewer than 100 questions; positions from 100 on are ignored.
    static std::optional<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>>
    convertFirstModelToSecondModel(const std::vector<core::ActualListeningQuestionDetailModel> &questions);

    // One section of the given run, in order.
    static core::QuizTopSectionDataAndQuestionDetailsModel
    mapQuestion(std::span<const core::ActualListeningQuestionDetailModel> run);
};

} // namespace quintavel::services
