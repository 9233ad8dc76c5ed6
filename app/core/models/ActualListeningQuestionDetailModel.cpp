/*
 * Builds a Listening question from one JSON object through a single template, which copies or
 * moves the values depending on the overload called.
 */
#include "core/models/ActualListeningQuestionDetailModel.h"

namespace quintavel::core {

namespace {

// `Source` is `const Json` (values copied) or `Json` (values moved out).
template <typename Source>
ActualListeningQuestionDetailModel readListeningQuestion(Source &json)
{
    using namespace json_fields;
    requireObject(json, "Listening question");
    ActualListeningQuestionDetailModel q;
    // An absent `choice` arrives here as null, which Choice::fromJson refuses; the other fields
    // accept any JSON value and stay null when absent.
    q.choice = Choice::fromJson(take(json, "choice"));
    q.questionContentID = take(json, "questionContentID");
    q.title = take(json, "title");
    q.imgURL = take(json, "imgURL");
    q.questionText = take(json, "questionText");
    q.correctChoice = take(json, "correctChoice");
    q.correctChoiceIndex = take(json, "correctChoiceIndex");
    q.answerScript = take(json, "answerScript");
    q.questionAudio = take(json, "questionAudio");
    q.quizFromTestAudio = take(json, "quizFromTestAudio");
    return q;
}

} // namespace

ActualListeningQuestionDetailModel ActualListeningQuestionDetailModel::fromJson(const Json &json)
{
    return readListeningQuestion(json);
}

ActualListeningQuestionDetailModel ActualListeningQuestionDetailModel::fromJson(Json &&json)
{
    // A named parameter is an lvalue, so `Source` becomes plain `Json` and the moving `take` is
    // chosen.
    return readListeningQuestion(json);
}

} // namespace quintavel::core
