// Reply shapes of the content endpoints and the web site API against recorded requests,
// the encrypted lists checked with the openssl command line and the settings' keys.
#include "ServerClient.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quintavel::testing {
namespace {

using json = nlohmann::ordered_json;

// Starts a server on a small fixed content folder for each test, so that exact counts, texts and
// addresses can be compared.
class DevServerEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DevServerProcess::Options options;
        options.contentDir = QStringLiteral(DEVSERVER_FIXTURES "/content");
        // Start of the links in the decrypted records. A reading test RT1, for example, is
        // expected under this base as /addNewReading/RT1.
        options.testLinkBase = QStringLiteral("https://admin.example/admin");
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    }

    // Builds the full address expected for a media file from the base address of the running
    // server, so no host or port is written into the tests. The path "covers/rt1.png" becomes the
    // base followed by /media/covers/rt1.png.
    std::string media(const char *path) const
    {
        return server.baseUrl().toString().toStdString() + "/media/" + path;
    }

    DevServerProcess server;
    ServerClient client{server};
};

// Checks the envelope, the key and the number of records for each kind of encrypted list, then
// tries a second key on the first item to show that the key matters.
TEST_F(DevServerEndpointsTest, EncryptedListsDecryptWithTheirOwnKeyOnly)
{
    const QString token = client.signIn(QStringLiteral("user-123456"));
    ASSERT_FALSE(token.isEmpty());
    const auto &keys = server.keys();
    struct Case {
        const char *path;
        json request;
        QByteArray key;
        // Number of records the fixture content holds for this request. A change to the content
        // folder has to be followed here.
        std::size_t items;
    };
    const Case cases[] = {
        {"/v2/test-and-quiz/test/test-title/Listening", {{"id", "user-123456"}, {"session", token.toStdString()}}, keys.testTitle, 1},
        {"/v2/test-and-quiz/test/listening-test/get-listening-test", {{"testid", "LT1"}}, keys.listening, 3},
        {"/v2/test-and-quiz/test/reading-test/get-reading-test", {{"testid", "RT1"}}, keys.reading, 2},
        {"/v2/test-and-quiz/quiz/quiz-title/get-quiz-title", {{"quizPart", "Part5"}}, keys.quizTitle, 1},
        {"/v2/test-and-quiz/quiz/get-reading-quiz", {{"testid", "RCQuiz5-1"}}, keys.reading, 1},
        {"/v2/test-and-quiz/user/fav-answer/see-answer/get",
         {{"testid", "RT1"}, {"questionTitle", "Question 3"}, {"part", "Reading"}, {"testOrQuiz", "Test"}}, keys.reading, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const ServerAnswer answer = client.post(QString::fromLatin1(c.path), c.request);
        ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
        const json reply = answer.json();
        // The envelope is a list with a single object: "user" holds the IV and "data" the
        // encrypted items.
        ASSERT_TRUE(reply.is_array() && reply.size() == 1);
        // 32 hexadecimal digits make the 16 bytes that AES in CBC mode needs as its IV.
        EXPECT_EQ(reply[0]["user"].get<std::string>().size(), 32u);
        const json records = decryptList(answer, c.key);
        ASSERT_EQ(records.size(), c.items);
        // A discarded value is what the JSON library returns when parsing without exceptions
        // fails, so this catches an item that decrypted to something other than JSON.
        for (const json &record : records)
            EXPECT_FALSE(record.is_discarded());
        // Any other key leaves the items unreadable. A wrong key passes the padding check
        // now and then (about one time in 256), so what counts is that it never yields
        // the item itself.
        if (c.key != keys.finishedQuiz) {
            const QString iv = QString::fromStdString(reply[0]["user"].get<std::string>());
            const QByteArray item = QByteArray::fromStdString(reply[0]["data"][0].get<std::string>());
            const QByteArray plain = opensslDecrypt(c.key, iv, item);
            // An empty result from the right key would make the comparison below meaningless, so
            // the test stops here in that case.
            ASSERT_FALSE(plain.isEmpty());
            EXPECT_NE(opensslDecrypt(keys.finishedQuiz, iv, item), plain);
        }
    }
}

// Sends the same request twice. The plaintext is the same, so a repeated IV would give the same
// encrypted item; both the IV and the first item have to differ.
TEST_F(DevServerEndpointsTest, EveryReplyHasItsOwnIv)
{
    const json request{{"testid", "LT1"}};
    const json first = client.post(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), request).json();
    const json second = client.post(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"), request).json();
    EXPECT_NE(first[0]["user"], second[0]["user"]);
    EXPECT_NE(first[0]["data"][0], second[0]["data"][0]);
}

// Compares decrypted content with the fixture folder: media paths must arrive as full addresses,
// ids as links, and sections in the shape that fits their id.
TEST_F(DevServerEndpointsTest, DecryptedRecordsCarryLinksAndMediaAddresses)
{
    const QString token = client.signIn(QStringLiteral("user-123456"));
    const json titles = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/test/test-title/Reading"),
                                                {{"id", "user-123456"}, {"session", token.toStdString()}}),
                                    server.keys().testTitle);
    ASSERT_EQ(titles.size(), 1u);
    // Comparing the dumped text also checks the order of the fields, because ordered_json keeps
    // the order of insertion. It also keeps two kinds of absence apart: soundLink is the text
    // "nil", while pdfLink is a real null.
    EXPECT_EQ(titles[0].dump(), json({{"title", "RT1"},
                                      {"imageLink", media("covers/rt1.png")},
                                      {"detailsLink", "https://admin.example/admin/addNewReading/RT1"},
                                      {"rcOrLCID", "Reading"},
                                      {"soundLink", "nil"},
                                      {"index", 2},
                                      {"displayTitle", "Reading Test 1"},
                                      {"pdfLink", nullptr}})
                                    .dump());

    const json questions = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"),
                                                   {{"testid", "LT1"}}),
                                       server.keys().listening);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0]["title"], "Question 1");
    EXPECT_EQ(questions[0]["questionAudio"], media("listening/LT1/q1.ogg"));

    // A Reading test's sections are objects; a quiz's travel as one-element arrays.
    const json sections = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"),
                                                  {{"testid", "RT1"}}),
                                      server.keys().reading);
    EXPECT_TRUE(sections[0].is_object());
    EXPECT_EQ(sections[1]["quizDetails"][0]["title"], "Question 3");
    // The same quiz id is sent to three endpoints, the one for reading tests included. All give a
    // list under the reading key, so the shape follows the id and not the path, and even the
    // listening quiz endpoint does not use the listening key.
    for (const char *path : {"/v2/test-and-quiz/test/reading-test/get-reading-test", "/v2/test-and-quiz/quiz/get-reading-quiz",
                             "/v2/test-and-quiz/quiz/get-listening-quiz"}) {
        const json quiz = decryptList(client.post(QString::fromLatin1(path), {{"testid", "RCQuiz5-1"}}), server.keys().reading);
        ASSERT_EQ(quiz.size(), 1u) << path;
        ASSERT_TRUE(quiz[0].is_array()) << path;
        EXPECT_EQ(quiz[0][0]["quizContentID"], "RCQuiz5-1");
    }

    const json quizTitles = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"),
                                                    {{"quizPart", "Part5"}}),
                                        server.keys().quizTitle);
    EXPECT_EQ(quizTitles[0]["quizLink"], "https://admin.example/admin/addNewReading/RCQuiz5-1");
    // A part without quizzes gives an empty list. That is a normal reply, unlike the 404 for a
    // test or quiz id that is not found.
    const json none = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"),
                                              {{"quizPart", "Part2"}}),
                                  server.keys().quizTitle);
    EXPECT_TRUE(none.empty());
}

// The key of a favourite may differ from the key of the content it comes from. The quiz RCQuiz5-1
// is served under the reading key, but a favourite question out of it comes under the listening
// key. This must match favAnswerKey() in the app, which decides what the app decrypts with.
TEST_F(DevServerEndpointsTest, FavouriteDetailPicksTheKeyTheAppExpects)
{
    const auto &keys = server.keys();
    struct Case {
        const char *testId;
        const char *title;
        const char *part;
        // Sent as it stands and, together with part and testId, decides which key the server uses.
        const char *testOrQuiz;
        QByteArray key;
    };
    const Case cases[] = {
        {"RT1", "Question 1", "Reading", "Test", keys.reading},
        {"LT1", "Question 2", "Listening", "Test", keys.listening},
        {"RCQuiz5-1", "Question 2", "Part 5", "Quiz", keys.listening},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.testId);
        const json questions = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
                                                       {{"testid", c.testId},
                                                        {"questionTitle", c.title},
                                                        {"part", c.part},
                                                        {"testOrQuiz", c.testOrQuiz}}),
                                           c.key);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0]["title"], c.title);
        // For a favourite this field holds the id that was asked for, whether it belongs to a test
        // or to a quiz.
        EXPECT_EQ(questions[0]["quizContentID"], c.testId);
        EXPECT_TRUE(questions[0]["choice"].is_object());
    }
    // A Listening question is served in the shape of every other question.
    const json listening = decryptList(client.post(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
                                                   {{"testid", "LT1"}, {"questionTitle", "Question 1"}, {"part", "Listening"},
                                                    {"testOrQuiz", "Test"}}),
                                       keys.listening);
    EXPECT_EQ(listening[0]["quizQuestion"], "Mark your answer on your answer sheet.");
    EXPECT_EQ(listening[0]["imgURL1"], "nil");

    // The two refusals differ: a quiz id with neither RC nor LC in it is a bad request, while a
    // question number that the test does not have is content not found.
    EXPECT_EQ(client.post(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
                          {{"testid", "Plain1"}, {"questionTitle", "Question 1"}, {"part", "Part 3"}, {"testOrQuiz", "Quiz"}})
                  .status,
              400);
    EXPECT_EQ(client.post(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
                          {{"testid", "RT1"}, {"questionTitle", "Question 99"}, {"part", "Reading"}, {"testOrQuiz", "Test"}})
                  .status,
              404);
}

// Signs in two users and mixes up their tokens: a token counts for the user it was given to and
// for nobody else. Each request goes to two endpoints that refuse in different ways.
TEST_F(DevServerEndpointsTest, SessionsAreCheckedPerUser)
{
    const QString token = client.signIn(QStringLiteral("user-123456"));
    const QString other = client.signIn(QStringLiteral("user-654321"));
    // An ASSERT, because the cases below would mean nothing with an empty or cut token.
    ASSERT_EQ(token.size(), 64);
    EXPECT_NE(token, other);
    struct Case {
        const char *id;
        QString session;
        // The exact text the app receives, with its spaces around the colon. The loop also derives
        // the expected status of the title list from it.
        const char *status;
    };
    const Case cases[] = {
        {"user-123456", token, "success"},
        {"user-654321", other, "success"},
        {"user-123456", other, "Fail : Session Not Valid"},
        {"user-123456", QStringLiteral("null"), "Fail : Session Not Valid"},
        {"nobody-0000", token, "Fail : Session Not Valid"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const json request{{"id", c.id}, {"session", c.session.toStdString()}};
        // This endpoint tells of a refused session in its JSON body, so the body is compared as a
        // whole.
        EXPECT_EQ(client.post(QStringLiteral("/v2/admin/get-user-custom"), request).json(), json({{"status", c.status}}));
        const int titles = client.post(QStringLiteral("/v2/test-and-quiz/test/test-title/Listening"), request).status;
        // The title list answers the same refused session with status 401 instead of a text in the
        // body.
        EXPECT_EQ(titles, std::string(c.status) == "success" ? 200 : 401);
    }
    // The text "null" is not accepted as a user id at login, although it is sent as a string and
    // not as a JSON null.
    EXPECT_EQ(client.post(QStringLiteral("/v2/login"), {{"id", "null"}, {"displayName", nullptr}}).status, 400);
}

// Starts a server of its own, because the lifetime is a start option and the shared fixture keeps
// the default.
TEST(DevServerSessionTest, AnExpiredSessionIsRefused)
{
    DevServerProcess server;
    DevServerProcess::Options options;
    // The first check has to come within this second and the second check after it. The wait of
    // 1500 ms leaves half a second to spare; a longer lifetime needs a longer wait.
    options.sessionLifetimeSeconds = 1;
    ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    ServerClient client(server);
    const QString token = client.signIn(QStringLiteral("user-123456"));
    const json request{{"id", "user-123456"}, {"session", token.toStdString()}};
    EXPECT_EQ(client.post(QStringLiteral("/v2/admin/get-user-custom"), request).json()["status"], "success");
    // qWait() keeps the Qt event loop running during the pause, which a plain sleep would not do.
    QTest::qWait(1500);
    EXPECT_EQ(client.post(QStringLiteral("/v2/admin/get-user-custom"), request).json()["status"], "Fail : Session Not Valid");
}

// Walks through the web site endpoints with one table of requests and full replies. The replies
// are plain JSON, so no key is involved.
TEST_F(DevServerEndpointsTest, WebSiteApiRepliesInTheirDocumentedShapes)
{
    struct Case {
        const char *path;
        json request;
        json reply;
    };
    // The rows also fix some edge cases. "Agenda" finds the entry "agenda", so upper and lower
    // case do not matter there. An unknown word gives an empty list with status 200. A user id may
    // be null, or the text "null" for get-vocab, and the request still succeeds. The ids in a
    // course list are texts, "0" and "1", not numbers.
    const Case cases[] = {
        {"/api/app/get-meaning", {{"word", "Agenda"}},
         json::array({{{"entry", "agenda"}, {"pronunciation", "อะเจนดะ"}, {"pos", "noun"}, {"translation", "วาระการประชุม"},
                       {"synonym", "schedule"}, {"ipa", "/əˈdʒendə/"}, {"example", "The agenda is ready."}}})},
        {"/api/app/get-meaning", {{"word", "zzz"}}, json::array()},
        {"/api/app/toeic-vocab", {{"request", {{"userID", nullptr}}}},
         json::array({{{"image", media("vocab/office.png")}, {"name", "office"}, {"title", "Office words"}}})},
        {"/api/app/oxford-vocab", {{"request", {{"userID", "user-123456"}}}}, json::array()},
        {"/api/app/get-vocab", {{"id", "null"}, {"name", "office"}},
         json::array({{{"data", json::array({{{"word", "agenda"}}, {{"word", "invoice"}}})}}})},
        {"/api/app/course", {{"course", "Free Grammar Course"}},
         json::array({{{"title", "Grammar"}, {"description", "Basics"},
                       {"list", json::array({{{"id", "0"}, {"title", "Intro"}, {"link", "intro"}},
                                             {{"id", "1"}, {"title", "Tenses"}, {"link", "tenses"}}})}}})},
        {"/api/app/course-vdo", {{"id", nullptr}, {"vdoName", "tenses"}, {"courseName", "Grammar"}},
         json::array({{{"status", "success"},
                       {"data", json::array({{{"vdoLink", media("courses/tenses.mp4")}, {"topDescription", "Top"},
                                              {"PDFlink", media("courses/tenses.pdf")}, {"bottomDescription", "Bottom"}}})}}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const ServerAnswer answer = client.post(QString::fromLatin1(c.path), c.request);
        EXPECT_EQ(answer.status, 200);
        // An exact match, so a charset added to the header would fail it.
        EXPECT_EQ(answer.header("Content-Type"), "application/json");
        // Compared as text, so the fields must also come in the order written in the table.
        EXPECT_EQ(answer.json().dump(), c.reply.dump());
    }
    // An unknown course or vocabulary set is answered with 404, unlike the unknown word above,
    // which gets an empty list.
    EXPECT_EQ(client.post(QStringLiteral("/api/app/course"), {{"course", "No Such Course"}}).status, 404);
    EXPECT_EQ(client.post(QStringLiteral("/api/app/get-vocab"), {{"id", "user-123456"}, {"name", "nothing"}}).status, 404);
}

// The ids in the table belong to real content of another kind, for example the reading test RT1
// asked from the listening endpoint. Each endpoint has to look at the kind of content and not just
// at whether the id exists.
TEST_F(DevServerEndpointsTest, UnknownContentIsNotFound)
{
    const std::pair<const char *, json> cases[] = {
        {"/v2/test-and-quiz/test/listening-test/get-listening-test", {{"testid", "RT1"}}},
        {"/v2/test-and-quiz/test/reading-test/get-reading-test", {{"testid", "LT1"}}},
        {"/v2/test-and-quiz/quiz/get-listening-quiz", {{"testid", "RT1"}}},
    };
    for (const auto &[path, request] : cases) {
        const ServerAnswer answer = client.post(QString::fromLatin1(path), request);
        EXPECT_EQ(answer.status, 404) << path;
        // The body must be a JSON object with an "error" field, so a client can still parse the
        // reply of a failed request.
        EXPECT_TRUE(answer.json().contains("error")) << path;
    }
    // A known path asked with GET gives 405, while an unknown path gives 404 even with POST, so a
    // wrong method can be told from a wrong address.
    EXPECT_EQ(client.get(QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz")).status, 405);
    EXPECT_EQ(client.post(QStringLiteral("/v2/nothing-here"), json::object()).status, 404);
}

} // namespace
} // namespace quintavel::testing
