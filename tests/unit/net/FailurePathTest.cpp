// Every way a call can fail ends the same: the response says failed and the endpoint's
// group writes exactly its one log line (or none), however the caller reads the body.
#include "NetFixture.h"

#include "TestSettings.h"

#include <QTcpServer>

using namespace quintavel;
using ScriptedReply = quintavel::testing::ScriptedHttpServer::Reply;
using services::Endpoint;

namespace {

// The first two faults deliver a complete reply that is unusable, hang and reset are played by the
// scripted server, and refused never reaches a server at all.
enum class Fault { status500, htmlPage, hang, reset, refused };

// The name becomes the first half of a test name, so it may hold only letters, digits and
// underscores.
struct FaultCase {
    const char *name;
    Fault fault;
};

// One endpoint stands for each logging group. Its arguments must be complete, or the call would
// fail while the request is formed and never meet the fault.
struct GroupCase {
    const char *name;
    Endpoint endpoint;
    const char *arguments;
    bool web;
};

const FaultCase kFaults[] = {
    {"status500", Fault::status500}, {"htmlPage", Fault::htmlPage}, {"hang", Fault::hang},
    {"reset", Fault::reset},         {"refused", Fault::refused},
};

const GroupCase kGroups[] = {
    {"contentList", Endpoint::testTitle, "{}", false},
    {"contentSave", Endpoint::saveAnswer, R"({"answer":[],"score":[],"part":"Reading","timeUse":{}})", false},
    {"favouriteDetail", Endpoint::favAnswerDetail,
     R"({"testid":"T","questionTitle":"Question 1","part":"Reading","testOrQuiz":"Test"})", false},
    {"signIn", Endpoint::login, "{}", false},
    {"favourite", Endpoint::saveFavAnswer,
     R"({"testid":"T","part":"Reading","questionTitle":"Question 1","displayTitle":"T"})", false},
    {"webSite", Endpoint::getMeaning, R"({"word":"desk"})", true},
};

class FailurePath : public quintavel::testing::NetFixture,
                    public ::testing::WithParamInterface<std::tuple<FaultCase, GroupCase>> {};

// Runs for every pair of fault and group, 5 times 6 or 30 tests in all.
TEST_P(FailurePath, FailsNeutrallyWithTheGroupsOneLogLine)
{
    const auto &[fault, group] = GetParam();
    // Keeps the hang cases short. The limit is static and outlives the test, so the fixture's
    // TearDown sets it back.
    services::HttpJsonClient::setSilenceLimit(std::chrono::milliseconds(300));
    auto &server = group.web ? *web : *content;
    switch (fault.fault) {
    case Fault::status500:
        // The body is valid JSON, so only the status code can make this call fail.
        server.setReply(ScriptedReply::json(R"({"status":"boom"})", 500));
        break;
    case Fault::htmlPage:
        // The reverse case: the status is 200 and only the content is wrong, so the failure may
        // not show until the body is read.
        server.setReply(ScriptedReply::html("<html><body>Service Unavailable</body></html>", 200));
        break;
    case Fault::hang:
        server.setReply(ScriptedReply::hang());
        break;
    case Fault::reset:
        server.setReply(ScriptedReply::reset());
        break;
    // Port 0 lets the system pick a free port. Its number is read before close, after which
    // nothing listens there and a connection is refused. Only the slot of the group under test
    // gets this address; the other keeps its scripted server.
    case Fault::refused: {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        const QString address = QStringLiteral("http://127.0.0.1:%1").arg(port);
        quintavel::testing::TestSettings::install(group.web ? content->address() : address, group.web ? address : web->address());
        break;
    }
    }

    auto response = post(group.endpoint, core::Json::parse(group.arguments));
    // A caller reads the body in its endpoint's form; the failure surfaces by then.
    EXPECT_FALSE(response.array().has_value());
    // Reading again in other forms after a failure must give nothing and must not add further log
    // lines.
    EXPECT_FALSE(response.text().has_value());
    EXPECT_FALSE(response.statusText().has_value());
    ASSERT_TRUE(response.failed());
    EXPECT_FALSE(response.error().isEmpty());

    // The wording of the error depends on the fault, so the expected line is built from the
    // response's own text.
    const QString error = response.error();
    QStringList expected;
    switch (group.endpoint) {
    case Endpoint::login:
        expected << error;
        break;
    case Endpoint::saveFavAnswer:
        break;
    case Endpoint::getMeaning:
        // There is no space between the prefix and the error here, unlike the default form below.
        expected << QStringLiteral("HttpJsonClient error") + error;
        break;
    default:
        expected << QStringLiteral("error ") + error;
    }
    // Comparing whole lists catches a repeated line as well as a missing one, and for
    // saveFavAnswer it demands an empty log.
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(FaultsByGroup, FailurePath,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::ValuesIn(kGroups)),
                         [](const auto &info) {
                             // Joins both names, as in "status500_contentList".
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

using FailureText = quintavel::testing::NetFixture;

TEST_F(FailureText, NamesTheCause)
{
    services::HttpJsonClient::setSilenceLimit(std::chrono::milliseconds(300));
    content->setReply(ScriptedReply::json("[]", 500));
    EXPECT_TRUE(post(Endpoint::testTitle, {}, "Reading").error().contains("status 500"));
    content->setReply(ScriptedReply::hang());
    // The message gives the limit in seconds, so 300 ms reads as 0.3; a change to the limit above
    // must be repeated in this text.
    EXPECT_TRUE(post(Endpoint::testTitle, {}, "Reading").error().startsWith("no data received for 0.3 seconds"));
    content->setReply(ScriptedReply::html("<html></html>"));
    auto html = post(Endpoint::testTitle, {}, "Reading");
    // Reads the body just to bring the failure out before error() is inspected; the result is not
    // needed.
    html.array();
    EXPECT_TRUE(html.error().contains("not JSON"));
}

using SilenceRule = quintavel::testing::NetFixture;

TEST_F(SilenceRule, ASlowButLivelyReplyIsNotCutOff)
{
    // Each byte arrives well within the limit although the whole reply takes far longer.
    services::HttpJsonClient::setSilenceLimit(std::chrono::milliseconds(400));
    // The body has 25 characters, so at 80 ms each it takes about 2 seconds, five times the limit.
    // A limit on total time would fail this test.
    content->setReply(ScriptedReply::trickle(R"([{"a":1},{"b":2},{"c":3}])", 80));
    auto response = post(Endpoint::listeningTest, core::Json::parse(R"({"testid":"LT1"})"));
    const auto list = response.array();
    ASSERT_TRUE(list.has_value()) << response.error().toStdString();
    EXPECT_EQ(list->size(), 3u);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SilenceRule, AReplyThatStopsHalfwayFails)
{
    services::HttpJsonClient::setSilenceLimit(std::chrono::milliseconds(300));
    // Headers and the first bytes arrive, then nothing: the connection is open but silent.
    content->setReply(ScriptedReply::stallAfter("[1,2", 100));
    // The failure is expected from post itself, before the body is read in any form.
    auto response = post(Endpoint::listeningTest, core::Json::parse(R"({"testid":"LT1"})"));
    EXPECT_TRUE(response.failed());
    EXPECT_EQ(log, QStringList{QStringLiteral("error ") + response.error()});
}

using RequestForming = quintavel::testing::NetFixture;

// The endpoint takes exactly testid: the first argument set lacks it and the second adds a key it
// does not know.
TEST_F(RequestForming, AMissingOrUnknownValueSendsNothingAndFailsOnce)
{
    for (const char *arguments : {"{}", R"({"testid":"T","extra":1})"}) {
        log.clear();
        auto response = post(Endpoint::listeningTest, core::Json::parse(arguments));
        EXPECT_TRUE(response.failed());
        // Reading the failed response must not write a second line.
        response.array();
        EXPECT_EQ(log.size(), 1) << arguments;
        EXPECT_TRUE(log.value(0).startsWith("error request not formed")) << log.value(0).toStdString();
    }
    // Checked after the loop, so it covers both argument sets.
    EXPECT_TRUE(content->received().isEmpty());
}

} // namespace
