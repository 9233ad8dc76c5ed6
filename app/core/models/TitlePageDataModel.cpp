/*
 * Reads one quiz title from a JSON object; the model is returned only after the last check, so a
 * bad field anywhere leaves the caller with no half-filled title.
 */
#include "core/models/TitlePageDataModel.h"

namespace quintavel::core {

TitlePageDataModel TitlePageDataModel::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "quiz title");
    TitlePageDataModel model;
    model.quizNumber = optionalInteger(json, "quizNumber");
    model.testSection = optionalText(json, "testSection");
    model.quizContestID = optionalText(json, "quizContestID");
    model.quizLink = optionalText(json, "quizLink");
    requireTextOrNull(json, "Part");
    requireTextOrNull(json, "description");
    return model;
}

} // namespace quintavel::core
