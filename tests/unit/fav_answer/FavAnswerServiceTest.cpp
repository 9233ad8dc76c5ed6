// The favourites service: records, requests and the neutral results of its failures.
#include "ScriptedHttpServer.h"
#include "TestSettings.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "core/models/FavAnswerModel.h"
#include "services/fav_answer/GetFavAnswerDetail.h"
#include "services/fav_answer/GetTestFavAnswer.h"
#include "state/FavAnswerProvider.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using Reply = ScriptedHttpServer::Reply;

namespace {

// Sets up, for each test, a scripted server, a preferences file with a known user id and a list of
// the logged lines. A test sets the reply, runs a call to its end with waitFor, then looks at the
// result, the last request and the log.
class FavAnswerService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both addresses lead to the scripted server, so whichever one a service uses, its request
        // ends up there.
        TestSettings::install(server.address(), server.address());
        // The storage file must be set before the user id, or the id would be written to another
        // file. The requests below carry this id.
        core::PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.ini")));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
    }

    // Needs at least one received request with a JSON body; last() on an empty list is not
    // allowed.
    core::Json lastRequest() const { return core::Json::parse(server.received().last().body.toStdString()); }

    ScriptedHttpServer server;
    QTemporaryDir dir;
    QStringList log;
    // Declared after log, so it is created later and destroyed earlier than the list its callback
    // appends to.
    core::DebugLog::Listen listen{[this](const QString &line) { log << line; }};
};

// The first group has two titles, of which the first must win. The second has no docid and no
// favourites and must be listed all the same.
const char *kTwoGroups = R"([
  {"docid": "RT-2", "data": {"displayTitle": [{"displayTitle": "Reading Test 2"}, {"displayTitle": "older name"}],
                              "favAnswer": [{"questionTitle": "Question 5"}, {"questionTitle": "Question 40"}]}},
  {"docid": null, "data": {"displayTitle": [{"displayTitle": "Reading Test 1"}], "favAnswer": []}}
])";

TEST_F(FavAnswerService, ListsGroupsInReplyOrderNamedByTheirFirstTitle)
{
    server.setReply(Reply::json(kTwoGroups));
    state::FavAnswerProvider provider;
    // Watches from before the first call, so that a signal during the plain fetch would be counted
    // too.
    QSignalSpy notified(&provider, &state::FavAnswerProvider::changed);
    const auto groups = QCoro::waitFor(provider.getAllFavAnswers(QStringLiteral("Reading")));

    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].docid, QStringLiteral("RT-2"));
    EXPECT_EQ(groups[0].groupTitle(), QStringLiteral("Reading Test 2"));
    EXPECT_EQ(groups[0].data.favAnswer.size(), 2);
    EXPECT_EQ(groups[0].data.favAnswer[1].questionTitle, QStringLiteral("Question 40"));
    EXPECT_EQ(groups[1].docid, std::nullopt);
    EXPECT_EQ(groups[1].groupTitle(), QStringLiteral("Reading Test 1"));
    EXPECT_EQ(provider.favAnswers.size(), 2);
    // getAllFavAnswers fills favAnswers without a signal; the refresh below is what notifies, and
    // does so once.
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(lastRequest(), core::Json::parse(R"({"request":{"id":"user-123456","part":"Reading"}})"));
    EXPECT_EQ(server.received().last().path, "/v2/test-and-quiz/user/fav-answer/get-all");

    QCoro::waitFor(provider.refreshData(QStringLiteral("Reading")));
    EXPECT_EQ(notified.count(), 1);
}

TEST_F(FavAnswerService, ABadListGivesNothingAndKeepsTheLastList)
{
    // Each body breaks the expected shape at a different depth, from the outer list down to a
    // single title. One bad item makes the whole reply count as bad.
    const std::vector<const char *> bad{
        R"({"docid": "x"})",                                                                  // not a list
        R"([{"docid": "x", "data": "nope"}])",                                                // data not an object
        R"([{"docid": "x", "data": {"displayTitle": {}, "favAnswer": []}}])",                 // not a list
        R"([{"docid": "x", "data": {"displayTitle": [{"displayTitle": 3}], "favAnswer": []}}])", // not text
        R"([{"docid": 7, "data": {"displayTitle": [], "favAnswer": []}}])",                   // docid not text
    };
    state::FavAnswerProvider provider;
    // A good list comes first, so that there are two groups that a bad reply could wrongly
    // replace.
    server.setReply(Reply::json(kTwoGroups));
    QCoro::waitFor(provider.getAllFavAnswers(QStringLiteral("Part 5")));
    for (const char *body : bad) {
        server.setReply(Reply::json(body));
        EXPECT_TRUE(QCoro::waitFor(provider.getAllFavAnswers(QStringLiteral("Part 5"))).isEmpty()) << body;
        // The caller gets an empty list, but the provider still holds the two groups of the last
        // good reply.
        EXPECT_EQ(provider.favAnswers.size(), 2) << body;
    }
    server.setReply(Reply::json("{}", 500));
    EXPECT_TRUE(QCoro::waitFor(provider.getAllFavAnswers(QStringLiteral("Part 5"))).isEmpty());
}

struct TextCase {
    const char *what;
    Reply reply;
    const char *get;    // getTestFavAnswer: the body as text
    const char *change; // save and delete: a JSON text, else "fail"
};

TEST_F(FavAnswerService, LookupSaveAndDeleteAnswerTextsAndFailOtherwise)
{
    // A lookup takes the quotes off a JSON text and otherwise returns the body as it came, so an
    // object comes back as its own source. Save and delete accept only a JSON text and turn the
    // object and the page into "fail". A status of 500 outweighs a body that says "success", for
    // all three calls.
    const std::vector<TextCase> cases{
        {"success", Reply::json(R"("success")"), "success", "success"},
        {"fail", Reply::json(R"("fail")"), "fail", "fail"},
        {"object", Reply::json(R"({"status":"success"})"), R"({"status":"success"})", "fail"},
        {"error status", Reply::json(R"("success")", 500), "fail", "fail"},
        // A lookup hands back whatever text the server sent; only "success" marks a favourite.
        {"html page", Reply::html("<html>oops</html>"), "<html>oops</html>", "fail"},
    };
    for (const auto &c : cases) {
        // The reply stays in place until the next one is set, so it answers the lookup, the save
        // and the delete in turn.
        server.setReply(c.reply);
        using services::GetTestFavAnswer;
        EXPECT_EQ(QCoro::waitFor(GetTestFavAnswer::getTestFavAnswer(QStringLiteral("Reading"), QStringLiteral("Question 5"),
                                                                    QStringLiteral("RT-2"))),
                  QString::fromUtf8(c.get))
            << c.what;
        EXPECT_EQ(QCoro::waitFor(GetTestFavAnswer::saveTestFavAnswer(QStringLiteral("Reading"), QStringLiteral("Question 5"),
                                                                     QStringLiteral("Reading Test 2"), QStringLiteral("RT-2"))),
                  QString::fromUtf8(c.change))
            << c.what;
        EXPECT_EQ(QCoro::waitFor(GetTestFavAnswer::deleteFavAnswer(QStringLiteral("Reading"), QStringLiteral("Question 5"),
                                                                   QStringLiteral("RT-2"))),
                  QString::fromUtf8(c.change))
            << c.what;
    }
}

TEST_F(FavAnswerService, RequestsCarryTheirKeysInOrder)
{
    server.setReply(Reply::json(R"("success")"));
    QCoro::waitFor(services::GetTestFavAnswer::saveTestFavAnswer(QStringLiteral("Part 5"), QStringLiteral("Question 3"),
                                                                 QStringLiteral("Question 3"), QStringLiteral("QuizRC-5-1")));
    // The dumped texts are compared, not the parsed values, so the order of the keys counts:
    // testid follows id and comes before part. The raw string is in two pieces that the compiler
    // joins before it is parsed.
    EXPECT_EQ(lastRequest().dump(), core::Json::parse(R"({"request":{"id":"user-123456","testid":"QuizRC-5-1",)"
                                                      R"("part":"Part 5","questionTitle":"Question 3","displayTitle":"Question 3"}})")
                                        .dump());
    QCoro::waitFor(services::GetTestFavAnswer::getTestFavAnswer(QStringLiteral("Listening"), QStringLiteral("Question 9"),
                                                                QStringLiteral("LT-1")));
    // A lookup sends the same keys as a save, in the same order, but without displayTitle.
    EXPECT_EQ(lastRequest().dump(), core::Json::parse(R"({"request":{"id":"user-123456","testid":"LT-1",)"
                                                      R"("part":"Listening","questionTitle":"Question 9"}})")
                                        .dump());
    EXPECT_EQ(server.received().last().path, "/v2/test-and-quiz/user/fav-answer/get");
}

TEST_F(FavAnswerService, DetailWithoutAKeyDecryptsNothing)
{
    // Items that would each fail and be logged if anything tried to decrypt them.
    server.setReply(Reply::json(R"([{"user": "00112233445566778899aabbccddeeff", "data": ["bm90IGEgcGF5bG9hZA=="]}])"));
    // The test id decides whether there is a key: none is found for "Quiz-part3-1", while
    // "QuizLC-3-1" further down has one. The other arguments and the reply are the same in both
    // calls.
    const auto questions = QCoro::waitFor(services::GetFavAnswerDetail::getFavAnswerDetail(
        QStringLiteral("Part 3"), QStringLiteral("Question 33"), QStringLiteral("Quiz"), QStringLiteral("Quiz-part3-1")));
    EXPECT_TRUE(questions.empty());
    // An empty result alone would not tell whether decryption was tried, so the log must be free
    // of its failure line.
    EXPECT_TRUE(log.filter(QStringLiteral("Decryption or JSON parsing failed")).isEmpty()) << log.join('\n').toStdString();
    // Unlike the lookup and the save, this request carries no user id.
    EXPECT_EQ(lastRequest().dump(), core::Json::parse(R"({"request":{"testid":"Quiz-part3-1","questionTitle":"Question 33",)"
                                                      R"("part":"Part 3","testOrQuiz":"Quiz"}})")
                                        .dump());

    // With a key the same item is tried, fails and is logged.
    QCoro::waitFor(services::GetFavAnswerDetail::getFavAnswerDetail(QStringLiteral("Part 3"), QStringLiteral("Question 33"),
                                                                    QStringLiteral("Quiz"), QStringLiteral("QuizLC-3-1")));
    // The log gathers lines over the whole test. The first call added no such line, so the single
    // one here comes from the second call, which also shows that the check above looks for the
    // right text.
    EXPECT_EQ(log.filter(QStringLiteral("Decryption or JSON parsing failed")).size(), 1);
}

} // namespace
