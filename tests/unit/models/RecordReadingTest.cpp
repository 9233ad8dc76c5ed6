// The type rules of the content records: a value of the wrong type makes the whole
// record unreadable; absent keys read as null; extra keys are ignored.
#include "core/models/ActualListeningQuestionDetailModel.h"
#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/FinishQuizModel.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "core/models/TitlePageDataModel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quintavel::core;

namespace {

// One JSON text, and whether the reader it names must accept it.
struct Case {
    // The key into kReaders, and into kMovingReaders where that has an entry of the same name.
    const char *record;
    std::string json;
    // When false, the reader has to throw JsonReadError; another kind of exception fails the test
    // as well.
    bool readable;
};

// The records that are read get thrown away, since these tables only ask whether reading throws.
const std::map<std::string, std::function<void(const Json &)>> kReaders = {
    {"title", [](const Json &j) { ActualTestTitleDataModel::fromJson(j); }},
    {"question", [](const Json &j) { Questions::fromJson(j); }},
    {"section", [](const Json &j) { QuizTopSectionDataAndQuestionDetailsModel::fromJson(j); }},
    {"listening", [](const Json &j) { ActualListeningQuestionDetailModel::fromJson(j); }},
    {"quizTitle", [](const Json &j) { TitlePageDataModel::fromJson(j); }},
    {"finished", [](const Json &j) { FinishQuizModel::fromJson(j); }},
};

// The records a decrypted payload is read into by moving its values out: the same rules.
const std::map<std::string, std::function<void(Json &&)>> kMovingReaders = {
    {"question", [](Json &&j) { Questions::fromJson(std::move(j)); }},
    {"section", [](Json &&j) { QuizTopSectionDataAndQuestionDetailsModel::fromJson(std::move(j)); }},
    {"listening", [](Json &&j) { ActualListeningQuestionDetailModel::fromJson(std::move(j)); }},
};

// An attempt with all of its members, used both as a readable case and for the round trip below.
// Its times include null and an empty text, and both are allowed.
const char *const kAttempt =
    R"({"timeUse":{"timeUse":null,"userOnTime":"","expectedTime":null},"timestamp":"1","lisofanswer":[],"lisofscore":[]})";

// Wraps an attempt in the rest of a finished quiz. The attempt is joined in as text, so it must be
// valid JSON by itself, or parsing would fail before the reader is reached.
std::string finished(const std::string &attempt)
{
    return R"({"id":"QuizLC1-01xx","data":{"timestamp":[)" + attempt + "]}}";
}

// A title record may lack any of its fields, but its index must be a whole number: "3" and 1.5 are
// both refused. A question is strict only about choice: 7 passes as a title, while an absent
// choice reads as null and null is not an object. A section needs a list of questions, and one
// unreadable question spoils it even after a good one. A finished quiz needs an id that is text
// and a list of attempts, which may be empty.
const Case kCases[] = {
    {"title", R"({})", true},
    {"title", R"({"title":null,"index":null,"pdfLink":null,"extra":[1]})", true},
    {"title", R"({"index":-3,"pdfLink":"https://x.test/a.pdf"})", true},
    {"title", R"({"pdfLink":5})", false},
    {"title", R"({"index":"3"})", false},
    {"title", R"({"index":1.5})", false},
    {"title", R"({"soundLink":false})", false},
    {"title", R"({"rcOrLCID":{}})", false},
    {"title", R"([])", false},
    {"question", R"({"choice":{}})", true},
    {"question", R"({"choice":{"A":1},"title":7,"correctChoiceIndex":"2","imgText1":{}})", true},
    {"question", R"({"title":"Question 1"})", false},
    {"question", R"({"choice":null})", false},
    {"question", R"({"choice":["A","B"]})", false},
    {"section", R"({"quizDetails":[]})", true},
    {"section", R"({"quizDetails":[{"choice":{}}],"audioLinkNoDirection":5,"didFinished":true})", true},
    {"section", R"({"audioLinkNoDirection":"nil"})", false},
    {"section", R"({"quizDetails":{"choice":{}}})", false},
    {"section", R"({"quizDetails":["Question 1"]})", false},
    {"section", R"({"quizDetails":[{"choice":{}},{"title":"Question 2"}]})", false},
    {"listening", R"({"choice":{"A":"A"},"questionNumber":"x"})", true},
    {"listening", R"({"questionText":"Look"})", false},
    {"quizTitle", R"({"quizNumber":2,"Part":"Part1","description":null})", true},
    {"quizTitle", R"({})", true},
    {"quizTitle", R"({"quizNumber":"2"})", false},
    {"quizTitle", R"({"Part":1})", false},
    {"quizTitle", R"({"description":[]})", false},
    {"quizTitle", R"({"quizLink":true})", false},
    {"finished", finished(kAttempt), true},
    {"finished", R"({"id":"x","data":{"timestamp":[]}})", true},
    {"finished", R"({"data":{"timestamp":[]}})", false},
    {"finished", R"({"id":null,"data":{"timestamp":[]}})", false},
    {"finished", R"({"id":"x"})", false},
    {"finished", R"({"id":"x","data":{}})", false},
    {"finished", R"({"id":"x","data":{"timestamp":{}}})", false},
};

// Runs each case through the copying reader and, where there is one, through the moving reader
// too, so both must agree on what is readable.
TEST(RecordReading, FollowsTheFieldTypes)
{
    for (const Case &c : kCases) {
        const Json json = Json::parse(c.json);
        // at() throws on a name that is not in the table, so a misspelt record name cannot pass
        // unnoticed as a readable case.
        if (c.readable)
            EXPECT_NO_THROW(kReaders.at(c.record)(json)) << c.record << " " << c.json;
        else
            EXPECT_THROW(kReaders.at(c.record)(json), JsonReadError) << c.record << " " << c.json;
        const auto moving = kMovingReaders.find(c.record);
        if (moving == kMovingReaders.end())
            continue;
        // The moving reader may empty what it is given, so it gets a temporary copy of the parsed
        // value.
        if (c.readable)
            EXPECT_NO_THROW(moving->second(Json(json))) << "moving " << c.record << " " << c.json;
        else
            EXPECT_THROW(moving->second(Json(json)), JsonReadError) << "moving " << c.record << " " << c.json;
    }
}

TEST(RecordReading, AnAttemptOfTheWrongShapeSpoilsTheFinishedQuiz)
{
    // In turn: the times are text and not an object, a time is a number, the stamp is a number,
    // the answers are an object and not a list, and the scores are absent.
    const std::string attempts[] = {
        R"({"timeUse":"00:01:00","timestamp":"1","lisofanswer":[],"lisofscore":[]})",
        R"({"timeUse":{"timeUse":5},"timestamp":"1","lisofanswer":[],"lisofscore":[]})",
        R"({"timeUse":{},"timestamp":1,"lisofanswer":[],"lisofscore":[]})",
        R"({"timeUse":{},"timestamp":"1","lisofanswer":{},"lisofscore":[]})",
        R"({"timeUse":{},"timestamp":"1","lisofanswer":[]})",
    };
    // finished() supplies a sound id and list around each attempt, so the exception must come from
    // the attempt itself.
    for (const std::string &attempt : attempts)
        EXPECT_THROW(FinishQuizModel::fromJson(Json::parse(finished(attempt))), JsonReadError) << attempt;
}

// Reads a full section and a finished quiz, then writes them out again, to show that no value is
// lost or changed on the way.
TEST(RecordReading, KeepsValuesAndWritesThemBack)
{
    // imgText1 is the one field here that is read without complaint but not written back.
    const Json section = Json::parse(R"({"quizContentID":"RT1","audioLinkNoDirection":"nil","quizDetails":[
        {"quizContentID":"RT1","title":"Question 100","imgURL":"nil","questionAudio":"nil","correctChoice":"(D) by",
         "correctChoiceIndex":4,"answerScript":"ใช้ by","choice":{"A":"(A) on","B":"(B) in","C":"(C) at","D":"(D) by"},
         "quizQuestion":"q","questionDescription":"nil","imgURL1":"nil","imgURL2":"nil","imgURL3":"nil",
         "thaiImgURL1":"nil","thaiImgURL2":"nil","thaiImgURL3":"nil","quesionNumber":100,"quizFromTestAudio":"nil",
         "imgText1":"dropped"}]})");
    const auto model = QuizTopSectionDataAndQuestionDetailsModel::fromJson(section);
    // Ends the test if the list is empty, because the next line takes its first entry.
    ASSERT_EQ(model.quizDetails.size(), 1u);
    const Questions &q = model.quizDetails[0];
    // The number is taken from the end of the title "Question 100".
    EXPECT_EQ(q.titleNumber(), 100);
    EXPECT_EQ(q.correctIndex(), 4);
    EXPECT_EQ(json_fields::textOrEmpty(q.choice.D), QStringLiteral("(D) by"));

    // Starts from the input itself and takes out only the dropped field, so the other fields, the
    // Thai text and the numbers included, must come back as they were.
    Json expected = section["quizDetails"][0];
    expected.erase("imgText1");
    EXPECT_EQ(q.toJson(), expected);
    EXPECT_EQ(q.toJson().dump(), expected.dump()) << "fields keep their order";

    // Moving the values out of the parsed section keeps every one of them.
    const auto moved = QuizTopSectionDataAndQuestionDetailsModel::fromJson(Json(section));
    ASSERT_EQ(moved.quizDetails.size(), 1u);
    // Held against the same text as the copying reader's result, so the two ways of reading cannot
    // drift apart.
    EXPECT_EQ(moved.quizDetails[0].toJson().dump(), expected.dump());
    EXPECT_EQ(moved.audioLinkNoDirection, "nil");

    const auto record = FinishQuizModel::fromJson(Json::parse(finished(kAttempt)));
    // The null and empty times of kAttempt must come back as they were, neither dropped nor turned
    // into each other.
    EXPECT_EQ(record.toJson(), Json::parse(finished(kAttempt)));
}

TEST(RecordReading, QuestionNumbersComeOnlyFromQuestionTitles)
{
    const struct {
        const char *title;
        // An empty optional means that the title gives no question number.
        std::optional<int> number;
    } cases[] = {{R"("Question 7")", 7}, {R"("Question x")", std::nullopt}, {"7", std::nullopt}, {"null", std::nullopt}};
    // The titles are JSON texts: the bare 7 parses to a number and null to a null value, so
    // titleNumber also has to cope with a title that is not text.
    for (const auto &c : cases) {
        Questions q;
        q.title = Json::parse(c.title);
        EXPECT_EQ(q.titleNumber(), c.number) << c.title;
    }
}

} // namespace
