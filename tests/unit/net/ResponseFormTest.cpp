// The three response forms and the text replies, read from real replies: a form that
// does not match fails the call once, in the endpoint's log form.
#include "NetFixture.h"

using namespace quintavel;
using ScriptedReply = quintavel::testing::ScriptedHttpServer::Reply;
using services::Endpoint;

namespace {

using ResponseForm = quintavel::testing::NetFixture;

// The list's single object maps "user" to iv and "data" to items; both are expected exactly as
// sent, with the items in their original order.
TEST_F(ResponseForm, EncryptedListGivesTheIvAndItems)
{
    content->setReply(ScriptedReply::json(R"([{"user":"000102030405060708090a0b0c0d0e0f","data":["QUJD","REVG"]}])"));
    auto response = post(Endpoint::readingTest, core::Json::parse(R"({"testid":"RT1"})"));
    const auto list = response.encryptedList();
    ASSERT_TRUE(list.has_value()) << response.error().toStdString();
    EXPECT_EQ(list->iv, "000102030405060708090a0b0c0d0e0f");
    EXPECT_EQ(list->items, (std::vector<std::string>{"QUJD", "REVG"}));
    EXPECT_TRUE(log.isEmpty());
}

// Each body breaks the expected shape in one place, so a failing case points at one missing check.
TEST_F(ResponseForm, EncryptedListOfAnotherShapeFails)
{
    const char *bodies[] = {
        R"({"user":"00","data":[]})",            // not a list
        R"([])",                                  // no first element
        R"(["text"])",                            // first element not an object
        R"([{"data":[]}])",                       // no user
        R"([{"user":12,"data":[]}])",             // user not text
        R"([{"user":"00"}])",                     // no data
        R"([{"user":"00","data":"QUJD"}])",       // data not a list
        R"([{"user":"00","data":["QUJD",7]}])",   // an item not text
    };
    for (const char *body : bodies) {
        // Each round starts with an empty log, so the count of one below belongs to this body
        // alone.
        log.clear();
        content->setReply(ScriptedReply::json(body));
        auto response = post(Endpoint::readingTest, core::Json::parse(R"({"testid":"RT1"})"));
        EXPECT_FALSE(response.encryptedList().has_value()) << body;
        EXPECT_TRUE(response.failed()) << body;
        // Must be an ASSERT, since the next line reads log[0].
        ASSERT_EQ(log.size(), 1) << body;
        EXPECT_TRUE(log[0].startsWith("error ")) << body;
    }
}

// statusText turns whatever the status holds into text: false becomes "false" and a missing key
// becomes "null". Even "Fail : session" counts as a successful call, because judging the value is
// the caller's part. Only a body that is not an object fails.
TEST_F(ResponseForm, StatusObjectIsReadAsTextAndLeftToTheCaller)
{
    struct Case {
        const char *body;
        // No value means that the call is expected to fail and to log one line.
        std::optional<QString> status;
    } cases[] = {
        {R"({"status":"success"})", QStringLiteral("success")},
        {R"({"status":"Fail : session"})", QStringLiteral("Fail : session")},
        {R"({"status":false})", QStringLiteral("false")},
        {R"({"other":1})", QStringLiteral("null")},
        {R"(["status"])", std::nullopt},
    };
    for (const Case &c : cases) {
        log.clear();
        content->setReply(ScriptedReply::json(c.body));
        auto response = post(Endpoint::verifySession);
        EXPECT_EQ(response.statusText(), c.status) << c.body;
        EXPECT_EQ(response.failed(), !c.status.has_value()) << c.body;
        EXPECT_EQ(log.size(), c.status ? 0 : 1) << c.body;
    }
}

TEST_F(ResponseForm, TextRepliesFromJsonOrPlainBodies)
{
    const auto favouriteArguments =
        core::Json::parse(R"({"testid":"T","part":"Reading","questionTitle":"Question 1"})");

    content->setReply(ScriptedReply::json(R"("success")"));
    auto jsonText = post(Endpoint::getFavAnswer, favouriteArguments);
    // The JSON quotes are gone from the result, so it equals the plain text reply below.
    EXPECT_EQ(jsonText.text(), QStringLiteral("success"));

    // Filled by position: kind, status code, content type, body.
    content->setReply({ScriptedReply::Kind::respond, 200, "text/plain", "success"});
    auto plain = post(Endpoint::getFavAnswer, favouriteArguments);
    EXPECT_EQ(plain.text(), QStringLiteral("success"));
    EXPECT_FALSE(plain.failed());

    // A save or delete must answer a JSON text; an object is a failure.
    content->setReply(ScriptedReply::json(R"({"status":"success"})"));
    // The same word inside an object is refused by jsonText, so a status object does not pass for
    // a confirmation.
    auto object = post(Endpoint::deleteFavAnswer, favouriteArguments);
    EXPECT_FALSE(object.jsonText().has_value());
    EXPECT_TRUE(object.failed());
    // The log is never cleared in this test, so this covers all three calls, including the failed
    // one.
    EXPECT_TRUE(log.isEmpty()) << "favourite calls fail silently";
}

// The content type promises JSON but the body breaks off inside the first object. The endpoint is
// one of the web site's, so the reply is set on that server and the log prefix has no space before
// the error.
TEST_F(ResponseForm, MalformedJsonLabelledAsJsonFails)
{
    web->setReply(ScriptedReply::json("[{\"entry\":"));
    auto response = post(Endpoint::getMeaning, core::Json::parse(R"({"word":"desk"})"));
    EXPECT_FALSE(response.array().has_value());
    EXPECT_EQ(log, QStringList{QStringLiteral("HttpJsonClient error") + response.error()});
}

// A caller may reject content that was well formed. The first reason is the one logged, and the
// second call to fail adds nothing.
TEST_F(ResponseForm, ACallerFaultAfterReadingStillLogsOnlyOnce)
{
    content->setReply(ScriptedReply::json(R"([{"user":"00","data":[]}])"));
    auto response = post(Endpoint::listeningTest, core::Json::parse(R"({"testid":"LT1"})"));
    ASSERT_TRUE(response.encryptedList().has_value());
    response.fail(QStringLiteral("fewer than 100 questions"));
    response.fail(QStringLiteral("again"));
    // The same read succeeded above; once the response is marked as failed it gives no value.
    EXPECT_FALSE(response.encryptedList().has_value());
    EXPECT_EQ(log, QStringList{QStringLiteral("error fewer than 100 questions")});
}

} // namespace
