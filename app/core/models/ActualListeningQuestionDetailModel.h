#pragma once

#include "core/models/Choice.h"
#include "core/models/JsonFields.h"

namespace quintavel::core {

// One Listening question as the server sends it, one payload per question. It lives
// only between decryption and the regrouping of the questions into sections.
class ActualListeningQuestionDetailModel {
public:
    Json questionContentID;
    Json title;
    Json imgURL;
    Json questionText;
    Json correctChoice;
    Json correctChoiceIndex;
    Json answerScript;
    Json questionAudio;
    Json quizFromTestAudio;
    Choice choice;

    // The value must be an object with an object `choice`. Throws JsonReadError.
    static ActualListeningQuestionDetailModel fromJson(const Json &json);
    // The same, moving the values out of `json`.
    static ActualListeningQuestionDetailModel fromJson(Json &&json);
};

} // namespace quintavel::core
