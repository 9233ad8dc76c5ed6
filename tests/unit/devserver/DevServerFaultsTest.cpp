// Each fault mode behaves as named, on a real socket.
#include "ServerClient.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace quintavel::testing {
namespace {

using json = nlohmann::ordered_json;

// ResetHangAndSlow and LimitedRemovedAndClearedFaults swap faults on this one path while the
// server runs, so each setFault must replace the rule before it for the next request to show the
// new mode.
const QString meaning = QStringLiteral("/api/app/get-meaning");
const json word{{"word", "agenda"}};

class DevServerFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DevServerProcess::Options options;
        options.contentDir = QStringLiteral(DEVSERVER_FIXTURES "/content");
        // The rule reads as a path, an equals sign and a mode. The trailing star makes it a
        // prefix, so it covers both /api/app/course and /api/app/course-vdo.
        options.faults << QStringLiteral("/api/app/course*=status:503");
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    }

    DevServerProcess server;
    // Built from server, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    ServerClient client{server};
};

TEST_F(DevServerFaultsTest, ErrorStatusAndHtmlPage)
{
    // Set on the command line, as a prefix.
    for (const char *path : {"/api/app/course", "/api/app/course-vdo"}) {
        const ServerAnswer answer = client.post(QString::fromLatin1(path), json::object());
        EXPECT_EQ(answer.status, 503) << path;
        EXPECT_TRUE(answer.json().contains("error")) << path;
    }
    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("html-200")));
    const ServerAnswer page = client.post(meaning, word);
    // The status looks like success, so only the content type and the body give the fault away,
    // and a caller that checks the status alone would miss it.
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.header("Content-Type").startsWith("text/html"));
    EXPECT_TRUE(page.body.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.json().is_discarded());
}

TEST_F(DevServerFaultsTest, ResetHangAndSlow)
{
    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("reset")));
    EXPECT_EQ(client.post(meaning, word).error, QNetworkReply::RemoteHostClosedError);

    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("hang")));
    // A hung request gets no answer, so the client's own limit of 1500 has to end it; the error is
    // then a timeout rather than a closed connection.
    const ServerAnswer hung = client.post(meaning, word, 1500);
    EXPECT_EQ(hung.error, QNetworkReply::TimeoutError);
    EXPECT_TRUE(hung.body.isEmpty());

    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("slow:50")));
    const ServerAnswer slow = client.post(meaning, word);
    EXPECT_EQ(slow.status, 200);
    // The slow mode still delivers the whole, correct answer. More than one piece shows that it
    // arrived in parts, not as one late block.
    EXPECT_GT(slow.pieces, 1);
    EXPECT_EQ(slow.json()[0]["translation"], "วาระการประชุม");
}

TEST_F(DevServerFaultsTest, LimitedRemovedAndClearedFaults)
{
    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("status:500"), 1));
    // The limit of 1 is used up by this request, so the next one to the same path gets the normal
    // 200.
    EXPECT_EQ(client.post(meaning, word).status, 500);
    EXPECT_EQ(client.post(meaning, word).status, 200);

    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("status:502")));
    ASSERT_TRUE(server.setFault(meaning, QStringLiteral("none")));
    EXPECT_EQ(client.post(meaning, word).status, 200);

    // This also drops the rule given at start, which is why /api/app/course answers 200 below and
    // not 503.
    ASSERT_TRUE(server.clearFaults());
    EXPECT_EQ(client.post(QStringLiteral("/api/app/course"), {{"course", "Free Grammar Course"}}).status, 200);

    EXPECT_FALSE(server.setFault(meaning, QStringLiteral("explode")));
    EXPECT_FALSE(server.setFault(QStringLiteral("no-slash"), QStringLiteral("hang")));
    // Control calls themselves are never faulted.
    ASSERT_TRUE(server.setFault(QStringLiteral("/*"), QStringLiteral("status:500")));
    EXPECT_TRUE(server.clearFaults());
}

} // namespace
} // namespace quintavel::testing
