#include "core/models/ActualListeningQuestionDetailModel.h"

namespace quintavel::core {

ActualListeningQuestionDetailModel ActualListeningQuestionDetailModel::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "Listening question");
    ActualListeningQuestionDetailModel q;
    q.choice = Choice::fromJson(member(json, "choice"));
    q.questionContentID = member(json, "questionContentID");
    q.title = member(json, "title");
    q.imgURL = member(json, "imgURL");
    q.questionText = member(json, "questionText");
    q.correctChoice = member(json, "correctChoice");
    q.correctChoiceIndex = member(json, "correctChoiceIndex");
    q.answerScript = member(json, "answerScript");
    q.questionAudio = member(json, "questionAudio");
    q.quizFromTestAudio = member(json, "quizFromTestAudio");
    return q;
}

} // namespace quintavel::core
