// What the server keeps: answer records, finished quizzes, quiz-from-test records,
// favourites and saved words; malformed requests change nothing; a restart keeps all.
#include "ServerClient.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace quintavel::testing {
namespace {

using json = nlohmann::ordered_json;

// Ends in a slash because the tests append the action name directly, such as "save" or
// "delete-quiz".
const QString records = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
const QString favourites = QStringLiteral("/v2/test-and-quiz/user/fav-answer/");

// Used both to build requests and as the expected value when records are read back, so the server
// has to return the list unchanged.
json answers()
{
    return json::array({{{"title", "Question 1"}, {"choiceIndex", 2}}, {{"title", "Question 2"}, {"choiceIndex", 4}}});
}

json scores()
{
    return json::array({{{"title", "Question 1"}, {"score", 1}}, {{"title", "Question 2"}, {"score", 0}}});
}

// The full form of the time object. Other tests send only an empty userOnTime, which the server
// must accept and give back as it came.
json readingTime()
{
    return {{"userOnTime", "UserOnTimeReading.yes"}, {"timeUse", "00:12:30"}, {"expectedTime", "01:15:00"}};
}

// Builds a valid request for the plain save. For save-quiz-from-test the callers erase "part" and
// add "quizTitle"; the malformed cases start from this request too and break one field at a time.
json saveRequest(const char *testId, const char *part, json time = readingTime())
{
    return {{"testid", testId}, {"id", "user-123456"}, {"answer", answers()}, {"score", scores()}, {"part", part}, {"timeUse", time}};
}

class DevServerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.errorString().toStdString(); }

    // The reply is an object whose "timestamp" member is an array of records, oldest first. A test
    // without records gives an empty array, not an error.
    json testRecords(const char *testId = "RT1", const char *part = "Reading")
    {
        return client.post(records + QStringLiteral("get"), {{"testid", testId}, {"id", "user-123456"}, {"part", part}}).json();
    }

    // Unlike the other readers here, this reply has to go through decryptList with the server's
    // finishedQuiz key before it can be compared.
    json finished(const char *part)
    {
        return decryptList(client.post(records + QStringLiteral("get-all"), {{"id", "user-123456"}, {"part", part}}),
                           server.keys().finishedQuiz);
    }

    // Reads LT1 only, so quiz-from-test records saved under another test id would not show up here
    // or in everything().
    json quizFromTest()
    {
        return client.post(records + QStringLiteral("get-all-quiz-from-test"), {{"testid", "LT1"}, {"id", "user-123456"}}).json();
    }

    json favouriteGroups(const char *part = "Reading")
    {
        return client.post(favourites + QStringLiteral("get-all"), {{"id", "user-123456"}, {"part", part}}).json();
    }

    json savedWords()
    {
        return client.post(QStringLiteral("/api/app/saveword/get-saveword"), {{"id", "user-123456"}}).json();
    }

    // Everything the learner has, as one value to compare before and after.
    json everything()
    {
        // The order matters: the restart test reads index 0 as the answer records. Each reader
        // covers one fixed test or part, so a change elsewhere, for example in Part6, would go
        // unnoticed.
        return json::array({testRecords(), finished("Part5"), quizFromTest(), favouriteGroups(), savedWords()});
    }

    // Puts one entry in each of the five stores that everything() reads. A store added there needs
    // a save here as well, or the before and after comparison would only match empty against
    // empty. It returns void because the ASSERT macros require that.
    void fillEverything()
    {
        ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RT1", "Reading")).status, 200);
        ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RCQuiz5-1", "Part5", {{"userOnTime", ""}})).status, 200);
        json fromTest = saveRequest("LT1", "Listening");
        // This kind of record is identified by its section title instead of a part; a request
        // without quizTitle is answered with 400, as the malformed cases show.
        fromTest.erase("part");
        fromTest["quizTitle"] = "Question 1 - Question 6";
        ASSERT_EQ(client.post(records + QStringLiteral("save-quiz-from-test"), fromTest).status, 200);
        ASSERT_EQ(client.post(favourites + QStringLiteral("save"),
                              {{"id", "user-123456"}, {"testid", "RT1"}, {"part", "Reading"}, {"questionTitle", "Question 7"},
                               {"displayTitle", "Reading Test 1"}})
                      .json(),
                  "success");
        ASSERT_EQ(client.post(QStringLiteral("/api/app/word/save"),
                              {{"word", "agenda"}, {"id", "user-123456"}, {"displayName", "Somchai"}, {"picture", nullptr}})
                      .status,
                  200);
    }

    DevServerProcess server;
    ServerClient client{server};
};

TEST_F(DevServerRecordsTest, AnswerRecordsAreStampedReadBackAndDeletedByTimestamp)
{
    // The clock is read on both sides of the saves, so the stamps can be checked against a window
    // without knowing their exact values.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RT1", "Reading")).status, 200);
    ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RT1", "Reading")).status, 200);
    ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RT1", "Listening", {{"userOnTime", ""}})).status, 200);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const json reply = testRecords();
    ASSERT_EQ(reply["timestamp"].size(), 2u);
    const json &first = reply["timestamp"][0];
    // The stamp cannot be known in advance, so it is copied from the reply and the remaining
    // fields are compared with what was sent. Dumping an ordered_json keeps insertion order, so
    // the field order is checked along with the values.
    EXPECT_EQ(first.dump(), json({{"timeUse", readingTime()},
                                  {"timestamp", first["timestamp"]},
                                  {"lisofanswer", answers()},
                                  {"lisofscore", scores()}})
                                .dump());
    // Timestamps travel as strings, so they are converted before comparing; compared as text,
    // "999" would come after "1000".
    const qint64 stamp1 = std::stoll(first["timestamp"].get<std::string>());
    const qint64 stamp2 = std::stoll(reply["timestamp"][1]["timestamp"].get<std::string>());
    EXPECT_GE(stamp1, before);
    // The 5 ms allowance lets a stamp run slightly ahead of the clock, which is needed when two
    // saves fall in the same millisecond and must still differ, such as 1000 and 1001.
    EXPECT_LE(stamp2, after + 5);
    EXPECT_LT(stamp1, stamp2) << "two saves must never share their identity";

    // The two Reading records hold the same content, so the timestamp is the only thing that tells
    // them apart. Once the first is gone, repeating the delete finds nothing and gives 404.
    const json remove{{"testid", "RT1"}, {"id", "user-123456"}, {"part", "Reading"}, {"timestamp", first["timestamp"]}};
    EXPECT_EQ(client.post(records + QStringLiteral("delete"), remove).status, 200);
    EXPECT_EQ(client.post(records + QStringLiteral("delete"), remove).status, 404);
    const json left = testRecords();
    ASSERT_EQ(left["timestamp"].size(), 1u);
    EXPECT_EQ(left["timestamp"][0]["timestamp"], reply["timestamp"][1]["timestamp"]);
    // The Listening record has the same test id and learner, so its survival shows that the part
    // belongs to the key as well.
    EXPECT_EQ(testRecords("RT1", "Listening")["timestamp"].size(), 1u);
    EXPECT_EQ(testRecords("RT2")["timestamp"].size(), 0u);
}

TEST_F(DevServerRecordsTest, QuizRecordsGroupIntoFinishedQuizzesOfTheirPart)
{
    const json time{{"userOnTime", ""}};
    // RCQuiz5-2 is saved first and again last. The third save has to join the existing group,
    // giving groups of 2 and 1, and the groups stay in the order of their first save rather than
    // sorted by id.
    for (const char *quiz : {"RCQuiz5-2", "RCQuiz5-1", "RCQuiz5-2"})
        ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest(quiz, "Part5", time)).status, 200);
    ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RCQuiz6-1", "Part6", time)).status, 200);

    const json quizzes = finished("Part5");
    ASSERT_EQ(quizzes.size(), 2u);
    EXPECT_EQ(quizzes[0]["id"], "RCQuiz5-2");
    EXPECT_EQ(quizzes[0]["data"]["timestamp"].size(), 2u);
    EXPECT_EQ(quizzes[1]["id"], "RCQuiz5-1");
    EXPECT_EQ(quizzes[1]["data"]["timestamp"][0]["lisofscore"], scores());
    // The time object holds only userOnTime, and it must come back without added or filled-in
    // fields.
    EXPECT_EQ(quizzes[1]["data"]["timestamp"][0]["timeUse"], time);

    // No timestamp is sent: this action removes the quiz with both of its records, where "delete"
    // removes a single one.
    EXPECT_EQ(client.post(records + QStringLiteral("delete-quiz"), {{"testid", "RCQuiz5-2"}, {"id", "user-123456"}, {"part", "Part5"}})
                  .status,
              200);
    const json left = finished("Part5");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["id"], "RCQuiz5-1");
    // The Part6 quiz was never listed under Part5 and is not touched by the delete there.
    EXPECT_EQ(finished("Part6").size(), 1u);
}

TEST_F(DevServerRecordsTest, QuizFromTestRecordsAreKeyedBySection)
{
    // The later section is saved first, so finding it at index 0 shows that the list follows the
    // order of saving and not the order of titles.
    for (const char *section : {"Question 32 - Question 34", "Question 1 - Question 6"}) {
        json request = saveRequest("LT1", "Listening");
        request.erase("part");
        request["quizTitle"] = section;
        ASSERT_EQ(client.post(records + QStringLiteral("save-quiz-from-test"), request).status, 200);
    }
    json list = quizFromTest();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], "Question 32 - Question 34");
    EXPECT_EQ(list[1]["data"]["timestamp"][0]["lisofanswer"], answers());

    // The section title takes the place of a timestamp here, so the other section of the same test
    // must remain.
    const json remove{{"testid", "LT1"}, {"id", "user-123456"}, {"quizTitle", "Question 32 - Question 34"}};
    EXPECT_EQ(client.post(records + QStringLiteral("delete-quiz-from-test"), remove).status, 200);
    list = quizFromTest();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], "Question 1 - Question 6");
}

TEST_F(DevServerRecordsTest, FavouritesAnswerWithJsonTextsAndGroupByTest)
{
    // These four fields together identify a favourite, and they are all that "get" and "delete"
    // need. Only "save" adds displayTitle.
    auto key = [](const char *testId, const char *title) {
        return json{{"id", "user-123456"}, {"testid", testId}, {"part", "Reading"}, {"questionTitle", title}};
    };
    auto save = [&](const char *testId, const char *title, const char *display) {
        json request = key(testId, title);
        request["displayTitle"] = display;
        return client.post(favourites + QStringLiteral("save"), request);
    };
    const ServerAnswer saved = save("RT1", "Question 7", "Reading Test 1");
    // The raw body is compared because the quotes matter: the answer is a JSON string, not the
    // bare word.
    EXPECT_EQ(saved.body, "\"success\"");
    // RT2 is saved between the two RT1 questions, so the list can only match if favourites are
    // grouped by test and not merely listed as they came.
    save("RT2", "Question 1", "Reading Test 2");
    save("RT1", "Question 9", "Reading Test 1");
    save("RT1", "Question 9", "Reading Test 1"); // saving twice keeps one

    EXPECT_EQ(client.post(favourites + QStringLiteral("get"), key("RT1", "Question 9")).json(), "success");
    EXPECT_EQ(client.post(favourites + QStringLiteral("get"), key("RT1", "Question 8")).json(), "fail");
    // The two arrays run in parallel, one displayTitle for each favAnswer entry, so "Reading Test
    // 1" appears twice for Question 7 and Question 9. The repeated save of Question 9 adds nothing
    // to either.
    EXPECT_EQ(favouriteGroups().dump(),
              json::array({{{"docid", "RT1"},
                            {"data", {{"displayTitle", json::array({{{"displayTitle", "Reading Test 1"}}, {{"displayTitle", "Reading Test 1"}}})},
                                      {"favAnswer", json::array({{{"questionTitle", "Question 7"}}, {{"questionTitle", "Question 9"}}})}}}},
                           {{"docid", "RT2"},
                            {"data", {{"displayTitle", json::array({{{"displayTitle", "Reading Test 2"}}})},
                                      {"favAnswer", json::array({{{"questionTitle", "Question 1"}}})}}}}})
                  .dump());
    // Nothing was saved under this part, so the reply is an empty list and not an error.
    EXPECT_TRUE(favouriteGroups("Part 5").empty());

    EXPECT_EQ(client.post(favourites + QStringLiteral("delete"), key("RT2", "Question 1")).json(), "success");
    // Deleting a favourite that is already gone is reported in the JSON text as "fail".
    EXPECT_EQ(client.post(favourites + QStringLiteral("delete"), key("RT2", "Question 1")).json(), "fail");
    // RT2 lost its only favourite, and its group must disappear with it instead of staying behind
    // empty.
    EXPECT_EQ(favouriteGroups().size(), 1u);
}

TEST_F(DevServerRecordsTest, SavedWordsArePerLearner)
{
    // The repeated "agenda" is reported as a success like the others but is stored once, at its
    // first position, so the list below reads agenda, invoice.
    for (const char *word : {"agenda", "invoice", "agenda"})
        EXPECT_EQ(client.post(QStringLiteral("/api/app/word/save"),
                              {{"word", word}, {"id", "user-123456"}, {"displayName", "Somchai"}, {"picture", "http://p/1.png"}})
                      .json(),
                  json::array({{{"status", "success"}}}));
    EXPECT_EQ(savedWords().dump(), json::array({{{"data", json::array({{{"word", {{"vocab", "agenda"}}}},
                                                                        {{"word", {{"vocab", "invoice"}}}}})}}})
                                       .dump());
    // A learner without words gets the same outer shape with an empty data array, so a reader can
    // index [0]["data"] in either case.
    EXPECT_EQ(client.post(QStringLiteral("/api/app/saveword/get-saveword"), {{"id", "someone-else"}}).json(),
              json::array({{{"data", json::array()}}}));
    EXPECT_EQ(client.post(QStringLiteral("/api/app/word/delete"), {{"word", "agenda"}, {"id", "user-123456"}}).json(),
              json::array({{{"status", "success"}}}));
    // The first delete removed the word, so the second reports the failure in the status text,
    // inside the same array shape as a success.
    EXPECT_EQ(client.post(QStringLiteral("/api/app/word/delete"), {{"word", "agenda"}, {"id", "user-123456"}}).json()[0]["status"],
              "Fail : Word Not Saved");
    EXPECT_EQ(savedWords()[0]["data"].size(), 1u);
}

TEST_F(DevServerRecordsTest, MalformedRequestsGet400AndChangeNothing)
{
    // The stores are filled first so that a malformed request which deleted or replaced something
    // would show; with empty stores it could not.
    fillEverything();
    const json before = everything();

    // The request is taken by value, so each case gets its own altered copy and save stays valid
    // for the next one.
    auto without = [](json request, const char *key) {
        request.erase(key);
        return request;
    };
    auto with = [](json request, const char *key, json value) {
        request[key] = std::move(value);
        return request;
    };
    const json save = saveRequest("RT1", "Reading");
    // These bodies go out through postRaw as they stand, so they spell out the "request" wrapper.
    // Each is wrong in its own way: not JSON, not an object, a missing or null field, an empty
    // name, or a wrong type such as the score "1" given as text. The choiceIndex of 7 has the
    // right type but is out of range, where 2 and 4 are accepted.
    const std::pair<QString, QByteArray> cases[] = {
        {records + "save", "not json"},
        {records + "save", "[]"},
        {records + "save", R"({"testid": "RT1"})"},
        {records + "save", QByteArray::fromStdString(json{{"request", without(save, "score")}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "id", nullptr)}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "testid", 12)}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "answer", {{{"title", "Question 1"}, {"choiceIndex", 7}}})}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "score", {{{"title", "Question 1"}, {"score", "1"}}})}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "timeUse", "00:10:00")}}.dump())},
        {records + "save", QByteArray::fromStdString(json{{"request", with(save, "timeUse", {{"timeUse", 5}})}}.dump())},
        {records + "delete", R"({"request": {"testid": "RT1", "id": "user-123456", "part": "Reading", "timestamp": "soon"}})"},
        {records + "delete", R"({"request": {"testid": "RT1", "id": "user-123456", "part": "Reading"}})"},
        {records + "delete-quiz", R"({"request": {"testid": "RCQuiz5-1", "id": "user-123456", "part": null}})"},
        {records + "save-quiz-from-test", QByteArray::fromStdString(json{{"request", save}}.dump())},
        {records + "delete-quiz-from-test", R"({"request": {"testid": "LT1", "id": "user-123456"}})"},
        {favourites + "save", R"({"request": {"id": "user-123456", "testid": "RT1", "part": "Reading", "questionTitle": ""}})"},
        {favourites + "delete", R"({"request": {"id": "user-123456", "testid": "RT1", "part": ["Reading"], "questionTitle": "Question 7"}})"},
        {QStringLiteral("/api/app/word/save"), R"({"request": {"word": "", "id": "user-123456", "displayName": null, "picture": null}})"},
        {QStringLiteral("/api/app/word/delete"), R"({"request": {"word": "agenda", "id": null}})"},
        {QStringLiteral("/api/app/toeic-vocab"), R"({"request": {"userID": "user-123456"}})"},
        {QStringLiteral("/v2/login"), R"({"request": {"displayName": "x"}})"},
    };
    for (const auto &[path, body] : cases) {
        // The cases share one loop and several share a path, so the body is part of the trace to
        // tell which one failed.
        SCOPED_TRACE(path.toStdString() + " " + body.toStdString());
        const ServerAnswer answer = client.postRaw(path, body);
        EXPECT_EQ(answer.status, 400);
        const json error = answer.json();
        // Has to be fatal, because looking up a key in a const value that is not an object throws.
        ASSERT_TRUE(error.is_object());
        EXPECT_TRUE(error["error"].is_string());
    }
    // One comparison after the loop covers the whole table: had any case changed a store that
    // everything() reads, the dumps would differ.
    EXPECT_EQ(everything().dump(), before.dump());
}

TEST_F(DevServerRecordsTest, EverythingSurvivesARestart)
{
    fillEverything();
    // Signed in before the restart, so the session check below only succeeds if the server kept
    // the token too.
    const QString token = client.signIn(QStringLiteral("user-123456"));
    const json before = everything();
    // Makes sure there is something to lose; otherwise two empty snapshots would also compare
    // equal.
    ASSERT_EQ(before[0]["timestamp"].size(), 1u);

    ASSERT_TRUE(server.restart()) << server.errorString().toStdString();
    EXPECT_EQ(everything().dump(), before.dump());
    EXPECT_EQ(client.post(QStringLiteral("/v2/admin/get-user-custom"), {{"id", "user-123456"}, {"session", token.toStdString()}})
                  .json()["status"],
              "success");
    // A save after the restart still gets a later, distinct timestamp.
    ASSERT_EQ(client.post(records + QStringLiteral("save"), saveRequest("RT1", "Reading")).status, 200);
    const json after = testRecords();
    ASSERT_EQ(after["timestamp"].size(), 2u);
    // The first record was loaded from before the restart and the second is new, so the server
    // must keep its stamps increasing across runs and not just within one.
    EXPECT_GT(std::stoll(after["timestamp"][1]["timestamp"].get<std::string>()),
              std::stoll(after["timestamp"][0]["timestamp"].get<std::string>()));
}

} // namespace
} // namespace quintavel::testing
