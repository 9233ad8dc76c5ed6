#include "core/models/Questions.h"

namespace quintavel::core {

Questions Questions::fromJson(const Json &json)
{
    using namespace json_fields;
    requireObject(json, "question");
    Questions q;
    q.choice = Choice::fromJson(member(json, "choice"));
    q.quizContentID = member(json, "quizContentID");
    q.title = member(json, "title");
    q.imgURL = member(json, "imgURL");
    q.questionAudio = member(json, "questionAudio");
    q.correctChoice = member(json, "correctChoice");
    q.correctChoiceIndex = member(json, "correctChoiceIndex");
    q.answerScript = member(json, "answerScript");
    q.quizQuestion = member(json, "quizQuestion");
    q.questionDescription = member(json, "questionDescription");
    q.imgURL1 = member(json, "imgURL1");
    q.imgURL2 = member(json, "imgURL2");
    q.imgURL3 = member(json, "imgURL3");
    q.thaiImgURL1 = member(json, "thaiImgURL1");
    q.thaiImgURL2 = member(json, "thaiImgURL2");
    q.thaiImgURL3 = member(json, "thaiImgURL3");
    q.quesionNumber = member(json, "quesionNumber");
    q.quizFromTestAudio = member(json, "quizFromTestAudio");
    return q;
}

Json Questions::toJson() const
{
    Json json = Json::object();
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
    if (!title.is_string())
        return std::nullopt;
    QString rest = text;
    rest.remove(prefix);
    bool ok = false;
    const int number = rest.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace quintavel::core
