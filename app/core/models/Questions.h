#pragma once

#include "core/models/Choice.h"
#include "core/models/JsonFields.h"

#include <QString>
#include <optional>

namespace quintavel::core {

// One question: the unit every test, quiz, review and favourite screen shows.
// Apart from `choice` the fields keep whatever JSON value arrived (the server sends
// some as text or number); the typed readers below give the forms the screens use.
class Questions {
public:
    Json quizContentID;       // the test or quiz the question belongs to
    Json title;               // "Question " + number: identifies the question everywhere
    Json imgURL;              // picture address, or "nil"
    Json questionAudio;
    Json correctChoice;       // text of the right answer
    Json correctChoiceIndex;  // 1-4, A = 1
    Json answerScript;
    Choice choice;
    Json quizQuestion;
    Json questionDescription; // passage, or "nil"
    Json imgURL1;
    Json imgURL2;
    Json imgURL3;
    Json thaiImgURL1;
    Json thaiImgURL2;
    Json thaiImgURL3;
    Json quesionNumber;       // the server's own spelling of the key
    Json quizFromTestAudio;

    // The value must be an object with an object `choice`. Throws JsonReadError.
    static Questions fromJson(const Json &json);
    // The same, moving the values out of `json`.
    static Questions fromJson(Json &&json);
    Json toJson() const;

    QString titleText() const { return json_fields::textOrEmpty(title); }
    // The question number from a title "Question N", or nothing when the title has another form.
    std::optional<int> titleNumber() const;
    std::optional<qint64> correctIndex() const { return json_fields::integerValue(correctChoiceIndex); }
};

} // namespace quintavel::core
