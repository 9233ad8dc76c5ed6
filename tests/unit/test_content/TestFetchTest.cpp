/*
 * Runs the catalogue, listening and reading fetches against scripted replies and checks what
 * survives when part of a reply is bad. A test encrypts records with a key from the current
 * settings, sets them as the reply for a path, waits for the fetch and then looks at the list, the
 * log, the stored test id or the request body. Two kinds of trouble are told apart: an unreadable
 * item is skipped with a decryption line, while a failed fetch gives an empty list and a line
 * starting with "error".
 */
#include "TestContentFixture.h"
#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "services/test/GetListeningTest.h"
#include "services/test/GetReadingTest.h"
#include "services/test/TestTitle.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quintavel;
using quintavel::testing::PayloadEncryptor;
using Reply = quintavel::testing::ScriptedHttpServer::Reply;
using core::Json;

namespace {

// The last segment is the part name that the tests pass to `getTestTitle`.
const QByteArray kTitlePath = "/v2/test-and-quiz/test/test-title/Listening";
const QByteArray kListeningPath = "/v2/test-and-quiz/test/listening-test/get-listening-test";
const QByteArray kReadingPath = "/v2/test-and-quiz/test/reading-test/get-reading-test";

class TestFetch : public quintavel::testing::TestContentFixture {
protected:
    const core::Settings::PayloadKeys &keys() const { return core::Settings::current().payloadKeys; }

    // Counts skipped items. The pattern is tied to the start of the line, so these lines and the
    // "error" lines counted below do not overlap.
    int decryptFailures() const
    {
        return int(log.filter(QRegularExpression("^Decryption or JSON parsing failed: ")).size());
    }
    int errorLines() const { return int(log.filter(QRegularExpression("^error ")).size()); }

    // Reduces sections to their first numbers; -1 stands for a section without questions or a
    // title without a number, so such a section shows up as a mismatch.
    static std::vector<int> firstNumbers(const std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> &sections)
    {
        std::vector<int> out;
        for (const auto &s : sections)
            out.push_back(s.quizDetails.empty() ? -1 : s.quizDetails.front().titleNumber().value_or(-1));
        return out;
    }
};

TEST_F(TestFetch, CatalogueIsDecryptedAndOrderedHighestIndexFirst)
{
    // Only the user id is stored, which lets the request check at the end cover a preference that
    // is present and one that is missing.
    setPreference(core::PrefKeys::userId, "U1234567");
    PayloadEncryptor titles(keys().testTitle);
    Json withNumberPdf = titleRecord("T9", 9);
    withNumberPdf["pdfLink"] = 5; // drops this entry only
    Json wrongType = titleRecord("T8", 8);
    wrongType["displayTitle"] = 12;
    // The entries arrive as 1, 9, 3, 8, 2. The fields of the wrong type remove 9 and 8, and
    // sorting the rest downwards gives 3, 2, 1.
    content->setReply(kTitlePath, Reply::json(titles.listBody(std::vector<Json>{
        titleRecord("T1", 1), withNumberPdf, titleRecord("T3", 3), wrongType, titleRecord("T2", 2)})));

    const auto entries = wait(services::TestTitle::getTestTitle("Listening"));

    std::vector<QString> order;
    for (const auto &e : entries)
        order.push_back(e.title.value_or("?"));
    EXPECT_EQ(order, (std::vector<QString>{"T3", "T2", "T1"}));
    EXPECT_EQ(entries[0].displayTitle, QStringLiteral("Test T3"));
    // One line for each dropped entry, and no "error" line, because the fetch as a whole
    // succeeded.
    EXPECT_EQ(decryptFailures(), 2);
    EXPECT_EQ(errorLines(), 0);
    // The stored id goes as text; the missing session as the text "null".
    ASSERT_EQ(content->received().size(), 1);
    EXPECT_EQ(content->received()[0].path, kTitlePath);
    // The body is parsed and dumped again, so its spacing plays no part in the comparison.
    EXPECT_EQ(lastRequest().dump(), R"({"request":{"id":"U1234567","session":"null"}})");
}

TEST_F(TestFetch, CatalogueWithAnEntryWithoutIndexIsEmpty)
{
    PayloadEncryptor titles(keys().testTitle);
    content->setReply(kTitlePath,
                      Reply::json(titles.listBody(std::vector<Json>{titleRecord("T1", 1), titleRecord("T2", nullptr)})));
    // A null index passes as a readable entry but cannot be compared, so the whole list is given
    // up, unlike an entry with a wrong type, which is just left out.
    EXPECT_TRUE(wait(services::TestTitle::getTestTitle("Listening")).empty());
    EXPECT_EQ(errorLines(), 1);

    // Alone, the entry is never compared and stays.
    content->setReply(kTitlePath, Reply::json(titles.listBody(std::vector<Json>{titleRecord("T2", nullptr)})));
    EXPECT_EQ(wait(services::TestTitle::getTestTitle("Listening")).size(), 1u);
}

TEST_F(TestFetch, ListeningTestIsCutIntoSectionsFromTheSurvivingQuestions)
{
    PayloadEncryptor listening(keys().listening);
    // Encrypts with the reading key to make an item that the listening fetch cannot open.
    PayloadEncryptor other(keys().reading);
    std::vector<std::string> items;
    for (int n = 1; n <= 100; ++n) {
        items.push_back(listening.item(listeningQuestion(n)));
        // The bad item lands between questions 3 and 4, near the front, so that it would shift the
        // later positions if it kept a place in the list.
        if (n == 3)
            items.push_back(other.item(listeningQuestion(999))); // wrong key: skipped
    }
    content->setReply(kListeningPath, Reply::json(listening.listBody(items)));

    const auto sections = wait(services::GetListeningTest::getListeningTest(linkBase() + "/addNewListeningRealTest/LT1"));

    ASSERT_EQ(sections.size(), 28u);
    EXPECT_EQ(firstNumbers(sections).front(), 1);
    EXPECT_EQ(sections[3].quizDetails.size(), 7u);
    // Shows that the cut comes after the skipping: had the bad item counted as a position, the
    // fourth section would start with question 18.
    EXPECT_EQ(sections[3].quizDetails.front().titleText(), QStringLiteral("Question 19"));
    EXPECT_EQ(sections.back().quizDetails.back().titleText(), QStringLiteral("Question 100"));
    EXPECT_EQ(decryptFailures(), 1);
    // The last part of the link is the test id; it is both stored in the preferences and sent in
    // the request.
    EXPECT_EQ(preference(core::PrefKeys::testId), QStringLiteral("LT1"));
    EXPECT_EQ(lastRequest().dump(), R"({"request":{"testid":"LT1"}})");
}

TEST_F(TestFetch, ListeningTestWithFewerThanHundredQuestionsIsEmpty)
{
    PayloadEncryptor listening(keys().listening);
    std::vector<Json> questions;
    for (int n = 1; n <= 100; ++n)
        questions.push_back(listeningQuestion(n));
    // Index 40 is question 41.
    questions[40].erase("choice"); // invalid: 99 survive
    content->setReply(kListeningPath, Reply::json(listening.listBody(questions)));

    EXPECT_TRUE(wait(services::GetListeningTest::getListeningTest(linkBase() + "/addNewListeningRealTest/LT2")).empty());
    // Two lines are expected here: one for the skipped question, then an "error" line because the
    // 99 left are too few to cut. The second names the count and is therefore the last in the log.
    EXPECT_EQ(decryptFailures(), 1);
    ASSERT_EQ(errorLines(), 1);
    EXPECT_TRUE(log.last().contains("99"));
}

TEST_F(TestFetch, ReadingSectionsAreOrderedNumerically)
{
    PayloadEncryptor reading(keys().reading);
    Json notAList = readingSection(60, 61);
    notAList["quizDetails"] = "none"; // skipped, the others remain
    // Sent out of order, with 100 ahead of 1 and 31. Sorting by text would put 100 before 31, so
    // the expected order holds only for a numeric sort.
    content->setReply(kReadingPath, Reply::json(reading.listBody(std::vector<Json>{
        readingSection(47, 54), readingSection(100, 100), notAList, readingSection(1, 30),
        readingSection(99, 99), readingSection(31, 34)})));

    const auto sections = wait(services::GetReadingTest::getReadingTest(linkBase() + "/addNewReading/RT1"));

    EXPECT_EQ(firstNumbers(sections), (std::vector<int>{1, 31, 47, 99, 100}));
    EXPECT_EQ(sections[0].quizDetails.size(), 30u);
    EXPECT_EQ(decryptFailures(), 1);
    EXPECT_EQ(preference(core::PrefKeys::testId), QStringLiteral("RT1"));
    EXPECT_EQ(lastRequest().dump(), R"({"request":{"testid":"RT1"}})");
}

TEST_F(TestFetch, ReadingQuizIdTakesTheSectionFromAnArray)
{
    // With a quiz id at the end of the link, an item is expected to be an array that wraps the
    // section. The bare object that would suit an ordinary reading id is skipped here.
    PayloadEncryptor reading(keys().reading);
    content->setReply(kReadingPath, Reply::json(reading.listBody(std::vector<Json>{
        Json::array({readingSection(4, 6)}), Json::array({readingSection(1, 3)}),
        readingSection(7, 9)}))); // an object under a quiz id: skipped

    const auto sections = wait(services::GetReadingTest::getReadingTest(linkBase() + "/addNew/RCQuiz5"));

    // The wrapped sections are sorted as well: 4 was sent before 1.
    EXPECT_EQ(firstNumbers(sections), (std::vector<int>{1, 4}));
    EXPECT_EQ(decryptFailures(), 1);
    EXPECT_EQ(preference(core::PrefKeys::testId), QStringLiteral("RCQuiz5"));
}

TEST_F(TestFetch, FailuresGiveAnEmptyListAndOneLogLine)
{
    PayloadEncryptor reading(keys().reading);
    auto emptySection = readingSection(1, 1);
    emptySection["quizDetails"] = Json::array();
    // The first three replies fail before there are sections to work on. The last one decrypts,
    // but a section without questions has no first number, and a second section is there to force
    // the comparison.
    const std::pair<const char *, Reply> cases[] = {
        {"server error", Reply::json(R"({"error":"boom"})", 500)},
        {"not JSON", Reply::html("<html>maintenance</html>")},
        {"not an encrypted list", Reply::json(R"({"user":"00","data":[]})")},
        {"unreadable order", Reply::json(reading.listBody(std::vector<Json>{readingSection(2, 3), emptySection}))},
    };
    for (const auto &[what, reply] : cases) {
        SCOPED_TRACE(what);
        // Log and stored id are reset for each case, so the single line and the id found
        // afterwards belong to this pass. "before" differs from "RT9", so finding the latter
        // proves a new write.
        log.clear();
        setPreference(core::PrefKeys::testId, "before");
        content->setReply(kReadingPath, reply);
        EXPECT_TRUE(wait(services::GetReadingTest::getReadingTest(linkBase() + "/addNewReading/RT9")).empty());
        ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
        EXPECT_TRUE(log[0].startsWith("error "));
        // The id was written before the request.
        EXPECT_EQ(preference(core::PrefKeys::testId), QStringLiteral("RT9"));
    }
}

TEST_F(TestFetch, EmptyDataIsAnEmptyListWithoutLogLines)
{
    PayloadEncryptor titles(keys().testTitle);
    // A properly encrypted list with nothing in it counts as success, which is what sets it apart
    // from the failing replies above: the result is equally empty but nothing is logged.
    content->setReply(kTitlePath, Reply::json(titles.listBody(std::vector<std::string>{})));
    EXPECT_TRUE(wait(services::TestTitle::getTestTitle("Listening")).empty());
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
