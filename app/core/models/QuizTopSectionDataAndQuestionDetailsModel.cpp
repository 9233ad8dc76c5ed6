/*
 * Converts one section between JSON and its in-memory form. Both fromJson overloads and
 * parseQuestions share the templates below, so copying and moving callers get the same checks in
 * the same order. Whether question values are copied or moved is settled by the constness of the
 * source alone.
 */
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <type_traits>

namespace quintavel::core {

namespace {

// `Source` is `const Json` (values copied) or `Json` (values moved out).
template <typename Source>
std::vector<Questions> readQuestions(Source &json)
{
    json_fields::requiredArray(json, "quizDetails"); // an object holding a list, or it throws
    // Bound only after the check above; `details` is const exactly when `json` is, which keeps the
    // copying path from altering its input.
    auto &details = json.at("quizDetails");
    std::vector<Questions> questions;
    questions.reserve(details.size());
    for (auto &item : details) {
        if constexpr (std::is_const_v<Source>)
            questions.push_back(Questions::fromJson(item));
        else
            questions.push_back(Questions::fromJson(std::move(item)));
    }
    return questions;
}

template <typename Source>
QuizTopSectionDataAndQuestionDetailsModel readSection(Source &json)
{
    json_fields::requireObject(json, "section");
    QuizTopSectionDataAndQuestionDetailsModel section;
    section.audioLinkNoDirection = json_fields::take(json, "audioLinkNoDirection");
    section.quizDetails = readQuestions(json);
    return section;
}

} // namespace

QuizTopSectionDataAndQuestionDetailsModel QuizTopSectionDataAndQuestionDetailsModel::fromJson(const Json &json)
{
    return readSection(json);
}

QuizTopSectionDataAndQuestionDetailsModel QuizTopSectionDataAndQuestionDetailsModel::fromJson(Json &&json)
{
    // A named rvalue reference is an lvalue, so `Source` deduces to plain Json and the moving
    // branch is chosen.
    return readSection(json);
}

std::vector<Questions> QuizTopSectionDataAndQuestionDetailsModel::parseQuestions(const Json &json)
{
    return readQuestions(json);
}

Json QuizTopSectionDataAndQuestionDetailsModel::toJson() const
{
    Json json = Json::object();
    json["audioLinkNoDirection"] = audioLinkNoDirection;
    // Starting from an array writes a section without questions as [] and not as null.
    Json details = Json::array();
    for (const Questions &q : quizDetails)
        details.push_back(q.toJson());
    json["quizDetails"] = std::move(details);
    return json;
}

} // namespace quintavel::core
