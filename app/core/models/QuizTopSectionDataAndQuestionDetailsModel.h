#pragma once

#include "core/models/JsonFields.h"
#include "core/models/Questions.h"

#include <vector>

namespace quintavel::core {

// One section: the questions that share a passage or a talk. A test in memory is a
// list of sections ordered by the number of their first question.
class QuizTopSectionDataAndQuestionDetailsModel {
public:
    Json audioLinkNoDirection;          // section audio without the spoken directions; text in practice
    std::vector<Questions> quizDetails;

    // The value must be an object whose `quizDetails` is a list of question objects.
    // Throws JsonReadError.
    static QuizTopSectionDataAndQuestionDetailsModel fromJson(const Json &json);
    // The same, moving the values out of `json`.
    static QuizTopSectionDataAndQuestionDetailsModel fromJson(Json &&json);
    // Each element of `quizDetails`, in order, through Questions::fromJson.
    static std::vector<Questions> parseQuestions(const Json &json);

    Json toJson() const;
};

} // namespace quintavel::core
