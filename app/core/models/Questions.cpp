/*
 * Converts questions from and to JSON and derives the question number from the title. Reading
 * copies or moves the values through one template and checks only that the question and its choice
 * are objects. Writing uses the same keys, so a written question can be read again.
 */
#include "core/models/Questions.h"

namespace quintavel::core {

namespace {

// `Source` is `const Json` (values copied) or `Json` (values moved out).
template <typename Source>
Questions readQuestion(Source &json)
{
    using namespace json_fields;
    requireObject(json, "question");
    Questions q;
    q.choice = Choice::fromJson(take(json, "choice"));
    // From here on any JSON type is accepted, and an absent key leaves the field null.
    q.quizContentID = take(json, "quizContentID");
    q.title = take(json, "title");
    q.imgURL = take(json, "imgURL");
    q.questionAudio = take(json, "questionAudio");
    q.correctChoice = take(json, "correctChoice");
    q.correctChoiceIndex = take(json, "correctChoiceIndex");
    q.answerScript = take(json, "answerScript");
    q.quizQuestion = take(json, "quizQuestion");
    q.questionDescription = take(json, "questionDescription");
    q.imgURL1 = take(json, "imgURL1");
    q.imgURL2 = take(json, "imgURL2");
    q.imgURL3 = take(json, "imgURL3");
    q.thaiImgURL1 = take(json, "thaiImgURL1");
    q.thaiImgURL2 = take(json, "thaiImgURL2");
    q.thaiImgURL3 = take(json, "thaiImgURL3");
    q.quesionNumber = take(json, "quesionNumber");
    q.quizFromTestAudio = take(json, "quizFromTestAudio");
    return q;
}

} // namespace

Questions Questions::fromJson(const Json &json)
{
    return readQuestion(json);
}

Questions Questions::fromJson(Json &&json)
{
    // `json` is an lvalue here, so the template picks the `take` that empties the caller's object.
    return readQuestion(json);
}

Json Questions::toJson() const
{
    Json json = Json::object();
    // Json keeps insertion order, so the order of these lines is the key order of the output; null
    // fields are written too.
    json["quizContentID"] = quizContentID;
    json["title"] = title;
    json["imgURL"] = imgURL;
    json["questionAudio"] = questionAudio;
    json["correctChoice"] = correctChoice;
    json["correctChoiceIndex"] = correctChoiceIndex;
    json["answerScript"] = answerScript;
    json["choice"] = choice.toJson();
    json["quizQuestion"] = quizQuestion;
    json["questionDescription"] = questionDescription;
    json["imgURL1"] = imgURL1;
    json["imgURL2"] = imgURL2;
    json["imgURL3"] = imgURL3;
    json["thaiImgURL1"] = thaiImgURL1;
    json["thaiImgURL2"] = thaiImgURL2;
    json["thaiImgURL3"] = thaiImgURL3;
    json["quesionNumber"] = quesionNumber;
    json["quizFromTestAudio"] = quizFromTestAudio;
    return json;
}

std::optional<int> Questions::titleNumber() const
{
    static const QString prefix = QStringLiteral("Question ");
    const QString text = titleText();
    // A title that arrived as a number gives nothing, even if it is the question number.
    if (!title.is_string())
        return std::nullopt;
    QString rest = text;
    // "Question 12" leaves "12"; a bare "12" is unchanged and also gives 12. The match is
    // case-sensitive.
    rest.remove(prefix);
    bool ok = false;
    const int number = rest.toInt(&ok);
    // Leftover text such as "12a" or an empty rest fails the conversion.
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace quintavel::core
