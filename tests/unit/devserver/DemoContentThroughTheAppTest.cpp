// The demo content as the app receives it: every payload the server encrypts from the
// content folder decrypts with the app's own operations and keys, and reads into the
// app's records in the shapes the screens need.
#include "DevServerFixture.h"
#include "ServerClient.h"

#include "core/TestLink.h"
#include "core/crypto/DecryptData.h"
#include "services/test/ConvertListeningModel.h"

#include <gtest/gtest.h>

namespace quintavel::testing {
namespace {

using json = nlohmann::ordered_json;
namespace dd = core::decrypt_data;

// Runs a server and a signed-in client for each test, so whatever a test saves is asked for again
// from the same server. A failed assertion in SetUp() keeps the test body from running.
class DemoContentThroughTheAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(quintavel::testing::DevServerFixture::start(server));
        token = client.signIn(QStringLiteral("demo-learner-001"));
        ASSERT_FALSE(token.isEmpty());
    }

    // Posts a request and reads the reply as an encrypted list. The status is checked with EXPECT
    // because gtest's ASSERT macros return void and cannot be used in a function with a result;
    // reading therefore goes on after a wrong status.
    core::EncryptedList list(const QString &path, const json &request)
    {
        const ServerAnswer answer = client.post(path, request);
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return core::EncryptedList::fromJson(answer.json());
    }

    // The section name becomes the last part of the path. The request carries the session token,
    // so SetUp() must have signed in first.
    std::vector<core::ActualTestTitleDataModel> titles(const char *section)
    {
        const auto encrypted = list(QStringLiteral("/v2/test-and-quiz/test/test-title/") + QLatin1String(section),
                                    {{"id", "demo-learner-001"}, {"session", token.toStdString()}});
        return dd::decryptAll(encrypted, dd::decryptTestTitle);
    }

    // Must stay above client, which is built from it: members are initialised in the order of
    // their declaration.
    DevServerProcess server;
    ServerClient client{server};
    QString token;
};

// Turns a title such as "Question 31" into 31. Text that leaves no plain number gives 0, which
// fails the comparisons with 1 and 100, and a title that is not a JSON string throws.
int number(const core::Questions &question)
{
    return QString::fromStdString(question.title.get<std::string>()).remove(QStringLiteral("Question ")).toInt();
}

// Follows the path of the app: catalogue entry, id taken from its link, encrypted questions,
// records, and finally the sections made by ConvertListeningModel.
TEST_F(DemoContentThroughTheAppTest, ListeningTestsArriveAsTheExamsTwentyEightSections)
{
    const auto catalogue = titles("Listening");
    ASSERT_GE(catalogue.size(), 2u);
    for (const auto &entry : catalogue) {
        // An entry without a link yields an empty text here, and the trace below then shows an
        // empty id.
        const QString testId = core::TestLink::listeningTestId(entry.detailsLink.value_or(QString()));
        SCOPED_TRACE(testId.toStdString());
        EXPECT_EQ(entry.rcOrLCID, QStringLiteral("Listening"));
        const auto encrypted = list(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"),
                                    {{"testid", testId.toStdString()}});
        const auto questions = dd::decryptAll(encrypted, dd::decryptLCTest);
        // decryptAll() leaves out items it cannot read, so a smaller count is the sign that
        // something was lost.
        ASSERT_EQ(questions.size(), encrypted.items.size()) << "every item decrypts and reads";
        const auto sections = services::ConvertListeningModel::convertFirstModelToSecondModel(questions);
        ASSERT_TRUE(sections);
        // Stops here on a wrong count, because front() and back() below need a list that is not
        // empty.
        ASSERT_EQ(sections->size(), 28u);
        // Question 1 at the very front and question 100 at the very end show that the conversion
        // keeps the exam's order across the sections.
        EXPECT_EQ(number(sections->front().quizDetails.front()), 1);
        EXPECT_EQ(number(sections->back().quizDetails.back()), 100);
    }
}

TEST_F(DemoContentThroughTheAppTest, ReadingTestsArriveAsSectionsOfAllHundredQuestions)
{
    const auto catalogue = titles("Reading");
    ASSERT_GE(catalogue.size(), 2u);
    for (const auto &entry : catalogue) {
        const QString testId = core::TestLink::readingTestId(entry.detailsLink.value_or(QString()));
        SCOPED_TRACE(testId.toStdString());
        const auto encrypted = list(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"),
                                    {{"testid", testId.toStdString()}});
        // The id goes along because decryptRCTest() uses it to decide whether the plaintext should
        // be an object or a list.
        const auto sections =
            dd::decryptAll(encrypted, [&](std::string_view item, std::string_view iv) { return dd::decryptRCTest(item, iv, testId); });
        ASSERT_EQ(sections.size(), encrypted.items.size());
        // Sections hold different numbers of questions, so the total is summed up over them
        // instead of being worked out from the section count.
        std::size_t count = 0;
        for (const auto &section : sections)
            count += section.quizDetails.size();
        EXPECT_EQ(count, 100u);

        // A favourite of this test shows its full question.
        const QString title = QString::fromStdString(sections.back().quizDetails.back().title.get<std::string>());
        // The server finds the question by its title text, so the title is sent exactly as it came
        // in the section.
        const auto detail = list(QStringLiteral("/v2/test-and-quiz/user/fav-answer/see-answer/get"),
                                 {{"testid", testId.toStdString()}, {"questionTitle", title.toStdString()}, {"part", "Reading"},
                                  {"testOrQuiz", "Test"}});
        // The key is derived from the same part, kind and id that the request names. Server and
        // app have to agree on this rule, or the item does not open.
        const QString key = *dd::favAnswerKey(QStringLiteral("Reading"), QStringLiteral("Test"), testId);
        const auto questions =
            dd::decryptAll(detail, [&](std::string_view item, std::string_view iv) { return dd::decryptRCFavAnswer(item, iv, key); });
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, title.toStdString());
    }
}

// Opens each listed quiz of all seven parts by the id in its link, so a title that leads to
// missing or unreadable content fails here.
TEST_F(DemoContentThroughTheAppTest, EveryPartHasQuizzesThatOpen)
{
    for (int part = 1; part <= 7; ++part) {
        // The catalogue wants the label without a space, "Part5", unlike the "Part 5" used for
        // favourites.
        const std::string label = "Part" + std::to_string(part);
        SCOPED_TRACE(label);
        const auto encrypted = list(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"), {{"quizPart", label}});
        const auto quizTitles = dd::decryptAll(encrypted, dd::decryptQuizTitle);
        ASSERT_GE(quizTitles.size(), 3u);
        ASSERT_EQ(quizTitles.size(), encrypted.items.size());
        for (const auto &title : quizTitles) {
            // Parts 1 to 4 are fetched from the listening endpoint and parts 5 to 7 from the
            // reading one.
            const bool listening = part <= 4;
            const QString link = title.quizLink.value_or(QString());
            // Quiz links of the listening parts go through readingTestId() as well, and the id
            // found must equal the quizContentID-like field the title itself carries,
            // quizContestID.
            const QString quizId = core::TestLink::readingTestId(link);
            EXPECT_EQ(quizId, title.quizContestID.value_or(QString()));
            const auto content = list(listening ? QStringLiteral("/v2/test-and-quiz/quiz/get-listening-quiz")
                                                : QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz"),
                                      {{"testid", quizId.toStdString()}});
            // Listening quizzes are read with decryptRCTest() too; the endpoint differs, but the
            // record does not.
            const auto sections = dd::decryptAll(
                content, [&](std::string_view item, std::string_view iv) { return dd::decryptRCTest(item, iv, quizId); });
            ASSERT_FALSE(sections.empty()) << quizId.toStdString();
            EXPECT_FALSE(sections[0].quizDetails.empty());
        }
    }
}

TEST_F(DemoContentThroughTheAppTest, AFinishedQuizReadsBackAsTheAppsRecord)
{
    const json save{{"testid", "LCQuizDemo"},
                    {"id", "demo-learner-001"},
                    {"answer", json::array({{{"title", "Question 1"}, {"choiceIndex", 3}}})},
                    {"score", json::array({{{"title", "Question 1"}, {"score", 1}}})},
                    {"part", "Part1"},
                    {"timeUse", {{"userOnTime", ""}}}};
    // The save has to succeed before the list is asked for, since the record read back is the one
    // stored here.
    ASSERT_EQ(client.post(QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save"), save).status, 200);
    const auto encrypted = list(QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get-all"),
                                {{"id", "demo-learner-001"}, {"part", "Part1"}});
    const auto finished = dd::decryptAll(encrypted, dd::decryptFinishQuizModel);
    // Exactly one record is expected for this learner and part, so demo content that brought its
    // own finished Part1 quiz would break this check.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, QStringLiteral("LCQuizDemo"));
}

} // namespace
} // namespace quintavel::testing
