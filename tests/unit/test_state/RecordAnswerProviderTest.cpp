// The answer records of a test as the records screen reads them.
#include "ScriptedHttpServer.h"
#include "TestSettings.h"

#include "core/PreferencesStore.h"
#include "state/RecordAnswerProvider.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using Reply = ScriptedHttpServer::Reply;

namespace {

const QByteArray kGetPath = "/v2/test-and-quiz/user/answer-and-score/get";

const char *kOneRecord = R"({"timestamp": [
  {"timeUse": {"timeUse": "00:12:30", "userOnTime": "UserOnTimeReading.yes", "expectedTime": "01:15:00"},
   "timestamp": "1709629622000",
   "lisofanswer": [{"title": "Question 1", "choiceIndex": 2}],
   "lisofscore": [{"title": "Question 1", "score": 1}]}
]})";

struct FailedRead {
    const char *what;
    Reply reply;
};

// A read that fails after a good one leaves no trace of the good one: the records screen
// of another test (or after a delete) never shows records it did not just read.
TEST(RecordAnswerProvider, AFailedReadReplacesTheEarlierRecordsWithNone)
{
    ScriptedHttpServer server;
    QTemporaryDir dir;
    TestSettings::install(server.address(), server.address());
    core::PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.ini")));
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));

    const std::vector<FailedRead> failures{
        {"error status", Reply::json(R"({"error": "down"})", 500)},
        {"connection reset", Reply::reset()},
        {"no timestamp list", Reply::json(R"({"timestamp": "none"})")},
        {"record of the wrong shape", Reply::json(R"({"timestamp": [{"timeUse": 3}]})")},
    };
    state::RecordAnswerProvider records;
    for (const auto &failure : failures) {
        server.setReply(kGetPath, Reply::json(kOneRecord));
        ASSERT_EQ(QCoro::waitFor(records.getAnswerFromCloud(QStringLiteral("Reading"))).size(), 1) << failure.what;
        ASSERT_EQ(records.answerRecords.size(), 1);

        server.setReply(kGetPath, failure.reply);
        EXPECT_TRUE(QCoro::waitFor(records.getAnswerFromCloud(QStringLiteral("Reading"))).isEmpty()) << failure.what;
        EXPECT_TRUE(records.answerRecords.isEmpty()) << failure.what;
    }
}

} // namespace
