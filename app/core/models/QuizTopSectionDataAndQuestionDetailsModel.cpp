#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

namespace quintavel::core {

QuizTopSectionDataAndQuestionDetailsModel QuizTopSectionDataAndQuestionDetailsModel::fromJson(const Json &json)
{
    json_fields::requireObject(json, "section");
    QuizTopSectionDataAndQuestionDetailsModel section;
    section.audioLinkNoDirection = json_fields::member(json, "audioLinkNoDirection");
    section.quizDetails = parseQuestions(json);
    return section;
}

std::vector<Questions> QuizTopSectionDataAndQuestionDetailsModel::parseQuestions(const Json &json)
{
    const Json &details = json_fields::requiredArray(json, "quizDetails");
    std::vector<Questions> questions;
    questions.reserve(details.size());
    for (const Json &item : details)
        questions.push_back(Questions::fromJson(item));
    return questions;
}

Json QuizTopSectionDataAndQuestionDetailsModel::toJson() const
{
    Json json = Json::object();
    json["audioLinkNoDirection"] = audioLinkNoDirection;
    Json details = Json::array();
    for (const Questions &q : quizDetails)
        details.push_back(q.toJson());
    json["quizDetails"] = std::move(details);
    return json;
}

} // namespace quintavel::core
