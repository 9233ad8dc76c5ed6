// What each endpoint puts on the wire: path, server, method, content type and the
// body byte for byte, with the learner signed in and with an empty preferences store.
#include "NetFixture.h"

#include "core/PreferencesStore.h"
#include "services/http/Endpoints.h"

#include <set>

using namespace quintavel;
using services::Endpoint;
using services::Endpoints;

namespace {

// One expected exchange: the first three fields are the input, the rest is what must reach the
// server. Rows are filled by position, so inserting or reordering a field here shifts the values
// in every row of kRows.
struct Row {
    Endpoint endpoint;
    // Parsed just before each send, so it must be valid JSON; "{}" stands for an endpoint that
    // takes nothing from the caller.
    const char *arguments; // caller values, JSON
    // Ends up as the last path segment: "Reading" turns the testTitle path into
    // ".../test-title/Reading". The other rows leave it empty.
    const char *suffix;
    // True sends the row to the web server and false to the content server; the test also checks
    // that the server not chosen hears nothing.
    bool web;
    const char *path;
    // Expected text once the five preferences are stored. It is compared as a string, so key order
    // and the absence of spaces count.
    const char *signedInBody;
    // Expected text when those preferences are missing. A missing value is written either as JSON
    // null or as the text "null", and this differs by endpoint and even by key: login expects id
    // "null" beside displayName null, while verifySession expects id null beside session "null".
    // Do not even these out.
    const char *emptyStoreBody;
};

// Caller values are deliberately given out of order: the table fixes the wire order.
const char *const kAnswer = R"([{"title":"Question 1","choiceIndex":2}])";
// Besides order, the rows pin where values come from and how they are changed. quizTitle turns
// "Part 5" into "Part5", but saveFavAnswer keeps "Part 5". deleteQuiz sends the caller's testid
// "QuizLC9", whereas getAnswer sends the stored "T-42". The two vocabulary lists expect a request
// nested inside the request, with the key userID instead of id.
const Row kRows[] = {
    {Endpoint::login, "{}", "", false, "/v2/login",
     R"({"request":{"id":"U1234567","displayName":"สมชาย ใจดี"}})",
     R"({"request":{"id":"null","displayName":null}})"},
    {Endpoint::verifySession, "{}", "", false, "/v2/admin/get-user-custom",
     R"({"request":{"id":"U1234567","session":"S-token"}})", R"({"request":{"id":null,"session":"null"}})"},
    {Endpoint::testTitle, "{}", "Reading", false, "/v2/test-and-quiz/test/test-title/Reading",
     R"({"request":{"id":"U1234567","session":"S-token"}})", R"({"request":{"id":"null","session":"null"}})"},
    {Endpoint::listeningTest, R"({"testid":"LT1"})", "", false,
     "/v2/test-and-quiz/test/listening-test/get-listening-test", R"({"request":{"testid":"LT1"}})",
     R"({"request":{"testid":"LT1"}})"},
    {Endpoint::readingTest, R"({"testid":"RT1"})", "", false, "/v2/test-and-quiz/test/reading-test/get-reading-test",
     R"({"request":{"testid":"RT1"}})", R"({"request":{"testid":"RT1"}})"},
    {Endpoint::quizTitle, R"({"quizPart":"Part 5"})", "", false, "/v2/test-and-quiz/quiz/quiz-title/get-quiz-title",
     R"({"request":{"quizPart":"Part5"}})", R"({"request":{"quizPart":"Part5"}})"},
    {Endpoint::listeningQuiz, R"({"testid":"QuizLC1"})", "", false, "/v2/test-and-quiz/quiz/get-listening-quiz",
     R"({"request":{"testid":"QuizLC1"}})", R"({"request":{"testid":"QuizLC1"}})"},
    {Endpoint::readingQuiz, R"({"testid":"QuizRC1"})", "", false, "/v2/test-and-quiz/quiz/get-reading-quiz",
     R"({"request":{"testid":"QuizRC1"}})", R"({"request":{"testid":"QuizRC1"}})"},
    {Endpoint::saveAnswer,
     R"({"timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:12:30","expectedTime":"01:15:00"},"part":"Reading","score":[{"title":"Question 1","score":1}],"answer":[{"title":"Question 1","choiceIndex":2}]})",
     "", false, "/v2/test-and-quiz/user/answer-and-score/save",
     R"({"request":{"testid":"T-42","id":"U1234567","answer":[{"title":"Question 1","choiceIndex":2}],"score":[{"title":"Question 1","score":1}],"part":"Reading","timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:12:30","expectedTime":"01:15:00"}}})",
     R"({"request":{"testid":null,"id":null,"answer":[{"title":"Question 1","choiceIndex":2}],"score":[{"title":"Question 1","score":1}],"part":"Reading","timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:12:30","expectedTime":"01:15:00"}}})"},
    {Endpoint::getAnswer, R"({"part":"Listening"})", "", false, "/v2/test-and-quiz/user/answer-and-score/get",
     R"({"request":{"testid":"T-42","id":"U1234567","part":"Listening"}})",
     R"({"request":{"testid":null,"id":null,"part":"Listening"}})"},
    {Endpoint::deleteAnswer, R"({"timestamp":"1700000000000","part":"Reading"})", "", false,
     "/v2/test-and-quiz/user/answer-and-score/delete",
     R"({"request":{"testid":"T-42","id":"U1234567","part":"Reading","timestamp":"1700000000000"}})",
     R"({"request":{"testid":null,"id":null,"part":"Reading","timestamp":"1700000000000"}})"},
    {Endpoint::getAllFinishedQuizzes, R"({"part":"Part 3"})", "", false,
     "/v2/test-and-quiz/user/answer-and-score/get-all", R"({"request":{"id":"U1234567","part":"Part3"}})",
     R"({"request":{"id":null,"part":"Part3"}})"},
    {Endpoint::deleteQuiz, R"({"part":"Part3","testid":"QuizLC9"})", "", false,
     "/v2/test-and-quiz/user/answer-and-score/delete-quiz",
     R"({"request":{"testid":"QuizLC9","id":"U1234567","part":"Part3"}})",
     R"({"request":{"testid":"QuizLC9","id":null,"part":"Part3"}})"},
    {Endpoint::saveQuizFromTest,
     R"({"quizTitle":"Part 5","timeUse":{"userOnTime":""},"answer":[],"score":[]})", "", false,
     "/v2/test-and-quiz/user/answer-and-score/save-quiz-from-test",
     R"({"request":{"testid":"T-42","id":"U1234567","answer":[],"score":[],"quizTitle":"Part 5","timeUse":{"userOnTime":""}}})",
     R"({"request":{"testid":null,"id":null,"answer":[],"score":[],"quizTitle":"Part 5","timeUse":{"userOnTime":""}}})"},
    {Endpoint::getAllQuizFromTest, "{}", "", false, "/v2/test-and-quiz/user/answer-and-score/get-all-quiz-from-test",
     R"({"request":{"testid":"T-42","id":"U1234567"}})", R"({"request":{"testid":null,"id":null}})"},
    {Endpoint::deleteQuizFromTest, R"({"quizTitle":"Part 6"})", "", false,
     "/v2/test-and-quiz/user/answer-and-score/delete-quiz-from-test",
     R"({"request":{"testid":"T-42","id":"U1234567","quizTitle":"Part 6"}})",
     R"({"request":{"testid":null,"id":null,"quizTitle":"Part 6"}})"},
    {Endpoint::saveFavAnswer,
     R"({"displayTitle":"Test 1","questionTitle":"Question 7","part":"Part 5","testid":"RT1"})", "", false,
     "/v2/test-and-quiz/user/fav-answer/save",
     R"({"request":{"id":"U1234567","testid":"RT1","part":"Part 5","questionTitle":"Question 7","displayTitle":"Test 1"}})",
     R"({"request":{"id":"null","testid":"RT1","part":"Part 5","questionTitle":"Question 7","displayTitle":"Test 1"}})"},
    {Endpoint::getFavAnswer, R"({"questionTitle":"Question 7","part":"Reading","testid":"RT1"})", "", false,
     "/v2/test-and-quiz/user/fav-answer/get",
     R"({"request":{"id":"U1234567","testid":"RT1","part":"Reading","questionTitle":"Question 7"}})",
     R"({"request":{"id":"null","testid":"RT1","part":"Reading","questionTitle":"Question 7"}})"},
    {Endpoint::deleteFavAnswer, R"({"questionTitle":"Question 7","part":"Reading","testid":"RT1"})", "", false,
     "/v2/test-and-quiz/user/fav-answer/delete",
     R"({"request":{"id":"U1234567","testid":"RT1","part":"Reading","questionTitle":"Question 7"}})",
     R"({"request":{"id":"null","testid":"RT1","part":"Reading","questionTitle":"Question 7"}})"},
    {Endpoint::getAllFavAnswers, R"({"part":"Part 2"})", "", false, "/v2/test-and-quiz/user/fav-answer/get-all",
     R"({"request":{"id":"U1234567","part":"Part 2"}})", R"({"request":{"id":"null","part":"Part 2"}})"},
    {Endpoint::favAnswerDetail, R"({"testOrQuiz":"Test","part":"Reading","questionTitle":"Question 7","testid":"RT1"})",
     "", false, "/v2/test-and-quiz/user/fav-answer/see-answer/get",
     R"({"request":{"testid":"RT1","questionTitle":"Question 7","part":"Reading","testOrQuiz":"Test"}})",
     R"({"request":{"testid":"RT1","questionTitle":"Question 7","part":"Reading","testOrQuiz":"Test"}})"},
    {Endpoint::getMeaning, R"({"word":"apple"})", "", true, "/api/app/get-meaning", R"({"request":{"word":"apple"}})",
     R"({"request":{"word":"apple"}})"},
    {Endpoint::getSaveWord, "{}", "", true, "/api/app/saveword/get-saveword", R"({"request":{"id":"U1234567"}})",
     R"({"request":{"id":"null"}})"},
    {Endpoint::saveWord, R"({"word":"apple"})", "", true, "/api/app/word/save",
     R"({"request":{"word":"apple","id":"U1234567","displayName":"สมชาย ใจดี","picture":"https://img.test/u.png"}})",
     R"({"request":{"word":"apple","id":null,"displayName":null,"picture":null}})"},
    {Endpoint::deleteWord, R"({"word":"apple"})", "", true, "/api/app/word/delete",
     R"({"request":{"word":"apple","id":"U1234567"}})", R"({"request":{"word":"apple","id":null}})"},
    {Endpoint::toeicVocab, "{}", "", true, "/api/app/toeic-vocab", R"({"request":{"request":{"userID":"U1234567"}}})",
     R"({"request":{"request":{"userID":null}}})"},
    {Endpoint::oxfordVocab, "{}", "", true, "/api/app/oxford-vocab", R"({"request":{"request":{"userID":"U1234567"}}})",
     R"({"request":{"request":{"userID":null}}})"},
    {Endpoint::getVocab, R"({"name":"list-1"})", "", true, "/api/app/get-vocab",
     R"({"request":{"id":"U1234567","name":"list-1"}})", R"({"request":{"id":"null","name":"list-1"}})"},
    {Endpoint::course, R"({"course":"Free Grammar Course"})", "", true, "/api/app/course",
     R"({"request":{"course":"Free Grammar Course"}})", R"({"request":{"course":"Free Grammar Course"}})"},
    {Endpoint::courseVdo, R"({"courseName":"Grammar","vdoName":"ep1"})", "", true, "/api/app/course-vdo",
     R"({"request":{"id":"U1234567","vdoName":"ep1","courseName":"Grammar"}})",
     R"({"request":{"id":null,"vdoName":"ep1","courseName":"Grammar"}})"},
};

// GoogleTest finds this overload through the namespace of Row and uses it to describe the
// parameter in failure messages. Without it a row would be printed as raw bytes.
void PrintTo(const Row &row, std::ostream *out) { *out << row.path; }

// WithParamInterface adds GetParam to a fixture that already derives from ::testing::Test.
// GoogleTest builds a new fixture for each row, so servers, store and log start fresh every time.
class EndpointRequest : public quintavel::testing::NetFixture, public ::testing::WithParamInterface<Row> {};

// Sends the same row twice through one lambda, first with the preferences stored and then with
// them removed, so that the two expected bodies differ only by what the store held.
TEST_P(EndpointRequest, SendsTheTableBodyToItsServer)
{
    const Row &row = GetParam();
    // An ASSERT inside the lambda returns from the lambda alone, so the second pass still runs
    // when the first one stops early. That return is also why the lambda must yield void.
    const auto sendAndCheck = [&](const char *expectedBody) {
        auto &server = row.web ? *web : *content;
        auto &other = row.web ? *content : *web;
        // Drops the request of the previous pass; otherwise the second pass would count two
        // instead of one. The other server is not cleared, so a stray request from the first pass
        // is still seen in the second.
        server.clearReceived();
        // The arguments are parsed again for each pass because post takes the Json by value and
        // moves it onward.
        const auto response = post(row.endpoint, core::Json::parse(row.arguments), QString::fromUtf8(row.suffix));
        EXPECT_FALSE(response.failed()) << response.error().toStdString();
        // Must be an ASSERT: first() below needs a non-empty list.
        ASSERT_EQ(server.received().size(), 1);
        EXPECT_TRUE(other.received().isEmpty());
        const auto &request = server.received().first();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path.toStdString(), row.path);
        // The header is looked up by its lower-case name, and the value must match whole, so an
        // added charset parameter would fail here.
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        EXPECT_EQ(request.body.toStdString(), std::string(expectedBody));
    };

    // These values are the ones written into signedInBody above; changing one here means changing
    // it in the rows too. setPreference waits for the store, so all five are in place before the
    // request is formed.
    setPreference(core::PrefKeys::userId, QStringLiteral("U1234567"));
    setPreference(core::PrefKeys::userName, QStringLiteral("สมชาย ใจดี"));
    setPreference(core::PrefKeys::userImage, QStringLiteral("https://img.test/u.png"));
    setPreference(core::PrefKeys::userSession, QStringLiteral("S-token"));
    setPreference(core::PrefKeys::testId, QStringLiteral("T-42"));
    log.clear(); // the store may note once that no credential store answered
    sendAndCheck(row.signedInBody);

    // Takes away exactly the five keys set above. A key added there but not here would leak its
    // value into the second body.
    for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage,
                               core::PrefKeys::userSession, core::PrefKeys::testId})
        removePreference(key);
    sendAndCheck(row.emptyStoreBody);
    // The log has not been cleared since before the first send, so this covers both passes.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

// The row index serves as the test name because paths contain slashes and hyphens, which
// GoogleTest does not accept in names. Numbering starts at 0 for login, and inserting a row
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(AllEndpoints, EndpointRequest, ::testing::ValuesIn(kRows),
                         [](const auto &info) { return std::to_string(info.index); });

// Checks the endpoint table itself, without any network: each row's position must equal its enum
// value, and the separate number field must span the expected range.
TEST(EndpointTable, CoversEveryEndpointOnceInItsNumberedOrder)
{
    const auto &table = Endpoints::all();
    std::set<int> numbers;
    for (size_t i = 0; i < table.size(); ++i) {
        // Swapping the first two rows, for example, would report both row 0 and row 1.
        EXPECT_EQ(size_t(table[i].endpoint), i) << "row " << i << " is out of place";
        numbers.insert(table[i].number);
    }
    // The set drops repeats, so this counts distinct numbers and not rows. kRows names 30
    // endpoints while 29 numbers are expected here, so a number may occur twice in the table
    // without failing this check.
    EXPECT_EQ(numbers.size(), 29u);
    // std::set is ordered, so its first and last elements are the extremes. With 29 distinct whole
    // numbers, a smallest of 1 and a largest of 29, no number between them can be missing.
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 29);
}


} // namespace
