// The outbox against the real dev server: a reply lost after the server stored the write,
// a server that is down for a while, a refused write, and two learners on one computer.
// Each write must reach the server exactly once, in the order it was made, by itself.
#include "DevServerFixture.h"
#include "Eventually.h"
#include "KillAtRandom.h"
#include "OutboxFixture.h"
#include "core/PreferencesStore.h"
#include "services/http/HttpJsonClient.h"
#include "services/outbox/WriteDelivery.h"
#include "state/AnswerAttempt.h"
#include "state/Outbox.h"
#include "state/RecordAnswerProvider.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <functional>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using namespace std::chrono_literals;
using state::Outbox;
using state::outbox;

namespace {

class OutboxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new DevServerProcess;
        ASSERT_TRUE(DevServerFixture::start(*server));
        Outbox::setPauses({150ms, 300ms, 600ms, 1s});
    }
    static void TearDownTestSuite()
    {
        Outbox::setPauses({5s, 30s, 2min, 10min});
        delete server;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->clearFaults());
        ASSERT_TRUE(signInAs(QStringLiteral("outbox-learner-%1").arg(++learnerNumber)));
    }

    inline static DevServerProcess *server = nullptr;
    inline static int learnerNumber = 0;
};

const QString kSavePath = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save");

TEST_F(OutboxTest, TheNetworkLayerSendsALostPostAgainByItselfButAWriteOfTheOutboxGoesOnce)
{
    const QString testId = QStringLiteral("resend-test");
    const QByteArray body = services::HttpJsonClient::wireText(saveBody(testId, currentLearner(), attempt(1)));
    // A request first, so the save goes on a connection kept open, as in the program.
    ASSERT_TRUE(recordsOf(testId, currentLearner()).has_value());
    ASSERT_TRUE(server->setFault(kSavePath, QStringLiteral("applied-reset"), 1));
    const bool plain = posted(services::Endpoint::saveAnswer, body, false);
    // The fault this guards against: the second copy, sent unasked, was stored too.
    ASSERT_EQ(recordsOf(testId, currentLearner())->size(), 2u)
        << "the network layer no longer sends a lost POST again (it answered " << (plain ? "success" : "failed")
        << "): the guard below tests nothing";

    const QString onceId = QStringLiteral("resend-once");
    ASSERT_TRUE(recordsOf(onceId, currentLearner()).has_value());
    ASSERT_TRUE(server->setFault(kSavePath, QStringLiteral("applied-reset"), 1));
    const QByteArray onceBody = services::HttpJsonClient::wireText(saveBody(onceId, currentLearner(), attempt(1)));
    EXPECT_FALSE(posted(services::Endpoint::saveAnswer, onceBody, true)) << "a lost reply is a failed call, for the outbox to check";
    EXPECT_EQ(recordsOf(onceId, currentLearner())->size(), 1u);
}

// The lost-reply row of the fault matrix, one write endpoint each: the server stores the
// write and drops the connection unanswered; the outbox finds out and the learner's data
// ends as one write would leave it.
struct LostReplyRow {
    const char *name;
    QString faultPath;
    // Makes what the write needs on the server, keeps the write, and returns its id.
    std::function<qint64(const QString &testId)> write;
    // The server holds what exactly one write leaves.
    std::function<bool(const QString &testId)> leftAsOneWrite;
};

std::vector<LostReplyRow> lostReplyRows()
{
    const QString base = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    const QString section = QStringLiteral("Question 1 - Question 5");
    return {
        {"answer record", base + QStringLiteral("save"),
         [](const QString &testId) { return keep(readingAttempt(testId, 7)); },
         [](const QString &testId) { return countOf(testId, attempt(7)) == 1; }},
        {"quiz-from-test record", base + QStringLiteral("save-quiz-from-test"),
         [section](const QString &testId) {
             state::AnswerAttempt a = readingAttempt(testId, 8);
             a.quizFromTest = true;
             a.quizTitle = section;
             return keep(a);
         },
         [section](const QString &testId) { return sectionAttempts(testId, section) == 1; }},
        {"record delete", base + QStringLiteral("delete"),
         [](const QString &testId) {
             const QString stamp = storeRecord(testId);
             return enqueue(services::Endpoint::deleteAnswer,
                            {{"testid", testId.toStdString()}, {"part", "Reading"}, {"timestamp", stamp.toStdString()}});
         },
         [](const QString &testId) { return recordsOf(testId, currentLearner())->empty(); }},
        {"quiz delete", base + QStringLiteral("delete-quiz"),
         [](const QString &testId) {
             storeQuizRecord(testId);
             return enqueue(services::Endpoint::deleteQuiz, {{"testid", testId.toStdString()}, {"part", "Part5"}});
         },
         [](const QString &testId) { return !hasQuizRecord(testId); }},
        {"quiz-from-test delete", base + QStringLiteral("delete-quiz-from-test"),
         [section](const QString &testId) {
             state::AnswerAttempt a = readingAttempt(testId, 9);
             a.quizFromTest = true;
             a.quizTitle = section;
             const qint64 saved = keep(a);
             EXPECT_EVENTUALLY(!outbox().holds(saved));
             return enqueue(services::Endpoint::deleteQuizFromTest,
                            {{"testid", testId.toStdString()}, {"quizTitle", section.toStdString()}});
         },
         [section](const QString &testId) { return sectionAttempts(testId, section) == 0; }},
    };
}

TEST_F(OutboxTest, AWriteWhoseReplyIsLostIsStoredOnceForEveryWriteEndpoint)
{
    int row = 0;
    for (const LostReplyRow &write : lostReplyRows()) {
        SCOPED_TRACE(write.name);
        const QString testId = QStringLiteral("lost-reply-%1").arg(++row);
        ASSERT_TRUE(server->setFault(write.faultPath, QStringLiteral("applied-reset"), 1));
        const qint64 id = write.write(testId);
        ASSERT_NE(id, 0);
        EXPECT_EVENTUALLY_WITHIN(!outbox().holds(id), 15000);
        EXPECT_TRUE(write.leftAsOneWrite(testId));
        EXPECT_EQ(outbox().pendingCount(), 0) << "nothing refused, nothing left";
        ASSERT_TRUE(server->clearFaults());
    }
}

TEST_F(OutboxTest, WritesMadeWhileTheServerIsDownAllArriveInOrderOnceItIsBack)
{
    const QString testId = QStringLiteral("down-test");
    const QString section = QStringLiteral("Question 6 - Question 10");
    ASSERT_TRUE(server->goDown(2500));
    QList<qint64> ids;
    for (int n = 1; n <= 3; ++n)
        ids << keep(readingAttempt(testId, n));
    state::AnswerAttempt sectionAttempt = readingAttempt(testId, 4);
    sectionAttempt.quizFromTest = true;
    sectionAttempt.quizTitle = section;
    ids << keep(sectionAttempt);
    ASSERT_FALSE(ids.contains(0));
    // Kept, and told so: the first send of each ended with the write waiting.
    EXPECT_EVENTUALLY_WITHIN(outbox().pendingCount() == 4 && !outbox().pending().front().refused, 3000);
    // Back up: no press needed.
    EXPECT_EVENTUALLY_WITHIN(outbox().pendingCount() == 0, 20000);
    const auto records = recordsOf(testId, currentLearner());
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(unorderedJson((*records)[std::size_t(n - 1)]["lisofanswer"]), unorderedJson(attempt(n))) << n;
    EXPECT_EQ(sectionAttempts(testId, section), 1);
}

TEST_F(OutboxTest, ARefusedWriteIsToldOnceAndKeptUntilDismissedWithoutHoldingUpTheOthers)
{
    const QString testId = QStringLiteral("refused-test");
    ASSERT_TRUE(server->setFault(kSavePath, QStringLiteral("status:400"), 1));
    const qint64 refused = keep(readingAttempt(testId, 1));
    ASSERT_NE(refused, 0);
    EXPECT_EQ(QCoro::waitFor(outbox().nextOutcome(refused)), Outbox::Outcome::refused);
    const qint64 next = keep(readingAttempt(testId, 2));
    EXPECT_EVENTUALLY(!outbox().holds(next));
    ASSERT_EQ(outbox().pendingCount(), 1);
    EXPECT_TRUE(outbox().pending().front().refused);
    EXPECT_EQ(outbox().pending().front().id, refused);
    EXPECT_FALSE(outbox().pending().front().problem.isEmpty());
    // Still there after a while and another send: a refusal is not sent again.
    outbox().sendNow();
    QTest::qWait(500);
    EXPECT_TRUE(outbox().holds(refused));
    EXPECT_EQ(countOf(testId, attempt(1)), 0);
    outbox().dismiss(refused);
    EXPECT_EQ(outbox().pendingCount(), 0);
    EXPECT_EQ(countOf(testId, attempt(2)), 1);
}

TEST_F(OutboxTest, AWriteWaitsInItsLearnersFileAndGoesOnlyUnderThatLearner)
{
    const QString testId = QStringLiteral("two-learners");
    const QString first = currentLearner();
    ASSERT_TRUE(server->goDown(2000));
    const qint64 firstWrite = keep(readingAttempt(testId, 1));
    ASSERT_NE(firstWrite, 0);
    EXPECT_EQ(QCoro::waitFor(outbox().nextOutcome(firstWrite)), Outbox::Outcome::queued);

    // Another learner signs in on this computer: the first one's write is not theirs.
    const QString second = first + QStringLiteral("-other");
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, second));
    QCoro::waitFor(outbox().followLearner());
    EXPECT_EQ(outbox().pendingCount(), 0);
    const qint64 secondWrite = keep(readingAttempt(testId, 2));
    EXPECT_EVENTUALLY_WITHIN(!outbox().holds(secondWrite), 15000);
    QTest::qWait(1000);
    EXPECT_EQ(recordsOf(testId, first)->size(), 0u) << "the first learner's write went while they were away";
    ASSERT_EQ(recordsOf(testId, second)->size(), 1u);
    EXPECT_EQ(unorderedJson((*recordsOf(testId, second))[0]["lisofanswer"]), unorderedJson(attempt(2)));

    // The first learner back: their write goes, under their id.
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, first));
    QCoro::waitFor(outbox().followLearner());
    EXPECT_EVENTUALLY_WITHIN(outbox().pendingCount() == 0, 15000);
    EXPECT_EQ(countOf(testId, attempt(1)), 1);
    EXPECT_EQ(recordsOf(testId, second)->size(), 1u);
}

// The sender killed with SIGKILL at random moments while it keeps attempts and sends them,
// now and then with the server dropping a save's reply: afterwards every attempt it said
// it had kept is on the server exactly once, and no attempt is there twice.
TEST_F(OutboxTest, EveryAttemptKeptReachesTheServerExactlyOnceThroughFiftyKills)
{
    constexpr int kKills = 50;
    const QString testId = QStringLiteral("kill-test");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString program = QStringLiteral(QUINTAVEL_BIN_DIR "/quintavel-kill-sender");
    const QStringList files{home.filePath(QStringLiteral("preferences.ini")), home.filePath(QStringLiteral("learners")),
                            server->settingsPath()};
    QRandomGenerator random(20261218);
    std::set<int> kept;
    int next = 1;
    for (int kill = 1; kill <= kKills; ++kill) {
        if (random.bounded(3) == 0) {
            ASSERT_TRUE(server->setFault(kSavePath, QStringLiteral("applied-reset"), random.bounded(1, 3)));
        }
        const auto output = killAtRandom(program, files + QStringList{testId, QString::number(next)}, "kept",
                                         random);
        ASSERT_TRUE(output) << "kill " << kill;
        int last = next - 1;
        for (const QByteArray &line : output->split('\n')) {
            if (line.startsWith("kept ")) {
                last = line.mid(5).toInt();
                kept.insert(last);
            }
        }
        // The attempt after the last one said may have been kept unsaid: never reused.
        next = last + 2;
        ASSERT_TRUE(server->clearFaults());
    }
    ASSERT_GE(kept.size(), std::size_t(kKills / 2)) << "too few attempts kept for the kills to mean much";

    QProcess drain;
    drain.start(program, files + QStringList{QStringLiteral("drain")});
    ASSERT_TRUE(drain.waitForFinished(120000));
    ASSERT_EQ(drain.exitCode(), 0) << drain.readAllStandardError().toStdString();

    const auto records = recordsOf(testId, QStringLiteral("kill-sender-learner"));
    ASSERT_TRUE(records.has_value());
    std::map<nlohmann::json, int> copies;
    for (const auto &record : *records)
        ++copies[unorderedJson(record["lisofanswer"])];
    for (const auto &[answers, count] : copies)
        EXPECT_EQ(count, 1) << "stored twice: " << answers.dump();
    for (const int n : kept)
        EXPECT_EQ(copies.count(unorderedJson(attempt(n))), 1u) << "attempt " << n << " was kept and never arrived";
    std::printf("%d kills, %zu attempts kept, %zu records\n", kKills, kept.size(), records->size());
}

TEST(WriteDeliveryCheck, AnAttemptCountsAsArrivedOnlyWhenEverythingMatchesAndItWasSavedAfterItWentOut)
{
    const qint64 sent = 1765843200000;
    const core::Json request = core::Json::parse(R"({"testid":"t","id":"u","answer":[{"title":"Question 1","choiceIndex":2}],
        "score":[{"title":"Question 1","score":1}],"part":"Reading",
        "timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:10:00","expectedTime":"01:15:00"}})");
    const auto record = [](qint64 at, int choice, const char *timeLeft) {
        // The server gives the time map back in its own key order.
        return core::Json::parse(QStringLiteral(R"({"timeUse":{"timeUse":"%3","userOnTime":"UserOnTimeReading.yes",
            "expectedTime":"01:15:00"},"timestamp":"%1","lisofanswer":[{"choiceIndex":%2,"title":"Question 1"}],
            "lisofscore":[{"title":"Question 1","score":1}]})")
                                     .arg(at)
                                     .arg(choice)
                                     .arg(QLatin1String(timeLeft))
                                     .toStdString());
    };
    const struct {
        const char *name;
        core::Json records;
        bool arrived;
    } cases[] = {
        {"the same attempt, saved after it went out", core::Json::array({record(sent + 40, 2, "00:10:00")}), true},
        {"saved a little before, within the clocks' slack", core::Json::array({record(sent - 1000, 2, "00:10:00")}), true},
        {"an identical attempt saved long before", core::Json::array({record(sent - 3600000, 2, "00:10:00")}), false},
        {"another answer", core::Json::array({record(sent + 40, 1, "00:10:00")}), false},
        {"another time left", core::Json::array({record(sent + 40, 2, "00:09:59")}), false},
        {"no records", core::Json::array(), false},
        {"a record without a time stamp", core::Json::parse(R"([{"timeUse":{},"timestamp":null,"lisofanswer":[],"lisofscore":[]}])"),
         false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(services::WriteDelivery::holdsAttempt(c.records, request, sent), c.arrived) << c.name;
}

} // namespace
