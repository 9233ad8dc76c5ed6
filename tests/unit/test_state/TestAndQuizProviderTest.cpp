/*
 * Exercises the state behind a running test: the answer and score lists, the scaled score, and the
 * audio player obtained from the published service. A provider takes one player when it is
 * constructed and another at initMainPlayer, so the tests look at the fake factory's newest player
 * and drive the provider by sending events from it. State set before initMainPlayer, such as
 * isResume and the cached test, decides whether the new player is asked to seek. Replaced players
 * go through deferred deletion, which the tests deliver by hand.
 */
#include "FakeAudioPlayer.h"
#include "TestEnvironment.h"
#include "core/DebugLog.h"
#include "quintavel/api/ServiceNames.h"
#include "state/TestAndQuizProvider.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace std::chrono_literals;
using nlohmann::ordered_json;
using state::TestAndQuizProvider;
using quintavel::testing::FakeAudioPlayer;
using quintavel::testing::FakeAudioPlayerFactory;

namespace {

// The stored choiceIndex counts from 1, while updateAnswerAndScore takes the picked choice from 0.
// ordered_json keeps key order, so title has to come first here to equal the provider's entries.
ordered_json answer(const char *title, int choiceIndex) { return {{"title", title}, {"choiceIndex", choiceIndex}}; }
ordered_json score(const char *title, int value) { return {{"title", title}, {"score", value}}; }

class TestAndQuizProviderTest : public ::testing::Test {
protected:
    // The service must be published before a provider is built, because its constructor already
    // asks for a player.
    void SetUp() override { quintavel::testing::TestEnvironment::services().publish(api::services::kAudioPlayer, &audio); }
    // Withdraws the service while the factory member is still alive, so the registry is not left
    // pointing at a destroyed object.
    void TearDown() override { quintavel::testing::TestEnvironment::services().publish(api::services::kAudioPlayer, nullptr); }

    FakeAudioPlayerFactory audio;
};

TEST_F(TestAndQuizProviderTest, StartsWithTheInitialValues)
{
    TestAndQuizProvider provider;
    EXPECT_EQ(provider.userAnswers, ordered_json::array());
    EXPECT_EQ(provider.userScores, ordered_json::array());
    EXPECT_EQ(provider.actionType, core::ActionType::notSelect);
    EXPECT_TRUE(provider.readingTimer.isNull());
    EXPECT_EQ(provider.userOnTimeReading, core::UserOnTimeReading::notTimer);
    EXPECT_EQ(provider.testPart, core::TestPart::notSelect);
    EXPECT_EQ(provider.testStatus, core::TestStatus::newTest);
    EXPECT_TRUE(provider.timeLeft.isEmpty() && provider.timeUse.isEmpty() && provider.expectedTime.isEmpty());
    EXPECT_TRUE(provider.quizPart.isEmpty() && provider.quizTitle.isEmpty() && provider.selectedPart.isEmpty());
    EXPECT_FALSE(provider.audioStarted || provider.isPlaying || provider.isResume);
    EXPECT_EQ(provider.pageController.page(), 0);
    EXPECT_TRUE(provider.currentTest.empty() && provider.quizTitles.empty() && provider.finishedQuizzes.empty());
    EXPECT_EQ(provider.audioDuration, 0us);
    EXPECT_EQ(provider.audioPosition, 0us);
    // "a new player" from the audio service
    ASSERT_EQ(audio.players.size(), 1);
    EXPECT_EQ(provider.mainPlayer, audio.last());
}

TEST_F(TestAndQuizProviderTest, AnsweringAgainReplacesBothEntries)
{
    TestAndQuizProvider provider;
    QSignalSpy notified(&provider, &TestAndQuizProvider::changed);
    QStringList log;
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });

    // The first argument counts from 0 and the second from 1, so picking 1 matches right answer 2:
    // choice 2 is stored with score 1.
    provider.updateAnswerAndScore(1, 2, "Question 3"); // B, and B is right
    EXPECT_EQ(provider.userAnswers, ordered_json::array({answer("Question 3", 2)}));
    EXPECT_EQ(provider.userScores, ordered_json::array({score("Question 3", 1)}));

    provider.updateAnswerAndScore(0, 2, "Question 3"); // A instead
    EXPECT_EQ(provider.userAnswers, ordered_json::array({answer("Question 3", 1)}));
    EXPECT_EQ(provider.userScores, ordered_json::array({score("Question 3", 0)}));

    // Answering does not emit changed, so a screen cannot rely on that signal to redraw a picked
    // choice.
    EXPECT_EQ(notified.count(), 0);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.last(), QStringLiteral(R"([{"title":"Question 3","choiceIndex":1}])"));
}

TEST_F(TestAndQuizProviderTest, KeepsEntriesInTitleTextOrder)
{
    TestAndQuizProvider provider;
    // Titles sort as text, so "Question 10" comes between "Question 1" and "Question 2". A later
    // answer finds its entry by title, whatever order the questions were answered in.
    provider.updateAnswerAndScore(3, 4, "Question 2");
    provider.updateAnswerAndScore(0, 4, "Question 10");
    provider.updateAnswerAndScore(2, 3, "Question 1");
    provider.updateAnswerAndScore(1, 4, "Question 10"); // replaced in place, order kept

    EXPECT_EQ(provider.userAnswers, ordered_json::array({answer("Question 1", 3), answer("Question 10", 2),
                                                         answer("Question 2", 4)}));
    EXPECT_EQ(provider.userScores, ordered_json::array({score("Question 1", 1), score("Question 10", 0),
                                                        score("Question 2", 1)}));

    // Lists set from a record are the provider's own copies: clearing leaves the record alone.
    const ordered_json record = provider.userScores;
    provider.clearUserAnswer();
    EXPECT_TRUE(provider.userAnswers.empty());
    EXPECT_TRUE(provider.userScores.empty());
    EXPECT_EQ(record.size(), 3u);
}

TEST_F(TestAndQuizProviderTest, ScaledScoreFollowsTheTestPart)
{
    ordered_json half = ordered_json::array();
    // Odd questions score 1 and even ones 0, which makes 50 right of 100, a count for which the
    // two tables differ.
    for (int n = 1; n <= 100; ++n)
        half.push_back(score(("Question " + std::to_string(n)).c_str(), n % 2));

    TestAndQuizProvider provider;
    EXPECT_EQ(provider.calculateTotalCorrect(half), 50);
    // With no part selected the reading table is used, so 50 right gives 175 and not 225.
    const std::pair<core::TestPart, const char *> cases[] = {
        {core::TestPart::reading, "175"}, {core::TestPart::listening, "225"}, {core::TestPart::notSelect, "175"}};
    for (const auto &[part, expected] : cases) {
        provider.testPart = part;
        EXPECT_EQ(provider.calculateScore(half), QString::fromLatin1(expected));
    }
    // An empty list counts as 0 right and still has a score, whereas one entry without a number
    // makes the whole result empty.
    EXPECT_EQ(provider.calculateScore(ordered_json::array()), QStringLiteral("0"));
    EXPECT_EQ(provider.calculateScore(ordered_json::array({score("Question 1", 1), {{"score", "x"}}})),
              std::nullopt);
}

TEST_F(TestAndQuizProviderTest, MainPlayerForwardsCallsAndFollowsItsEvents)
{
    TestAndQuizProvider provider;
    // A leftover duration, so that the reset to zero by initMainPlayer can be seen.
    provider.audioDuration = 5s;
    provider.initMainPlayer();
    ASSERT_EQ(audio.players.size(), 2);
    auto *player = audio.last();
    EXPECT_EQ(provider.mainPlayer, player);
    EXPECT_EQ(provider.audioDuration, 0us);
    // No event loop runs here to carry out the deferred delete, so it is sent explicitly before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(audio.players.first().isNull()); // the replaced player is released

    QSignalSpy notified(&provider, &TestAndQuizProvider::changed);
    player->sendState(api::AudioPlayer::State::Playing);
    EXPECT_TRUE(provider.isPlaying);
    EXPECT_EQ(notified.count(), 0); // state changes do not notify
    // The player reports milliseconds, while the provider keeps a chrono duration: 90500 becomes
    // 90.5 seconds. Duration and position notify once each, which makes the count of 2.
    player->sendDuration(90'500);
    EXPECT_EQ(provider.audioDuration, 90500ms);
    player->sendPosition(1'250);
    EXPECT_EQ(provider.audioPosition, 1250ms);
    EXPECT_EQ(notified.count(), 2);
    player->sendCompleted();
    EXPECT_FALSE(provider.isPlaying);

    // A recording that cannot load is logged and shows the play button again.
    QStringList log;
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });
    // Playing is set again so that the false below comes from the failure and not from the
    // completed event before it.
    player->sendState(api::AudioPlayer::State::Playing);
    player->sendFailure("404 Not Found");
    EXPECT_FALSE(provider.isPlaying);
    EXPECT_EQ(log, QStringList{"Error loading audio source: 404 Not Found"});
    EXPECT_EQ(notified.count(), 3);

    provider.mainPlayerPlay("http://media.test/lc1.mp3");
    provider.setPlayback(1.2);
    provider.mainPlayerPause();
    provider.mainPlayerSeek(75s + 400ms);
    provider.mainPlayerResume();
    EXPECT_EQ(player->calls, (QStringList{"play http://media.test/lc1.mp3", "rate 1.2", "pause", "seek 75400", "resume"}));
}

TEST_F(TestAndQuizProviderTest, DisposedPlayerIsGoneUntilTheNextInit)
{
    TestAndQuizProvider provider;
    provider.initMainPlayer();
    // A guarded pointer is kept because the provider drops its own pointer on dispose, while the
    // object is deleted later.
    QPointer<FakeAudioPlayer> first = audio.last();
    provider.mainPlayerDispose();
    EXPECT_EQ(provider.mainPlayer, nullptr);
    EXPECT_EQ(first->calls, QStringList{"stop"});

    // Calls without a player do nothing (a close may race a late tap).
    provider.mainPlayerPlay("http://media.test/x.mp3");
    provider.mainPlayerPause();
    provider.mainPlayerResume();
    provider.mainPlayerDispose();
    EXPECT_EQ(first->calls, QStringList{"stop"});

    // Events of the released player no longer reach the provider.
    QSignalSpy notified(&provider, &TestAndQuizProvider::changed);
    // The disposed player still exists at this point, as its deferred delete has not been
    // delivered, so it can emit; the provider must already be ignoring it.
    first->sendPosition(10);
    EXPECT_EQ(notified.count(), 0);

    provider.initMainPlayer();
    EXPECT_NE(provider.mainPlayer, nullptr);
    EXPECT_EQ(provider.mainPlayer, audio.last());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_F(TestAndQuizProviderTest, ResumedTestSeeksToTheSnapshotsAudioPosition)
{
    struct Case {
        const char *name;
        bool isResume;
        std::optional<QString> audioRemain;
        QStringList calls; // what the new player was asked to do
        bool logged;       // "Error loading audio source: ..."
    };
    // Positions are converted to milliseconds: 0:12:34.5 is 754.5 s, hence seek 754500. A stored
    // zero still causes a seek, but a fresh start ignores the stored position, and a missing or
    // unreadable one is logged without seeking.
    const Case cases[] = {
        {"resumed", true, "0:12:34.500000", {"seek 754500"}, false},
        {"resumed with hours", true, "1:02:03.250000", {"seek 3723250"}, false},
        {"resumed at the zero position", true, "0:00:00.000000", {"seek 0"}, false},
        {"fresh start", false, "0:12:34.500000", {}, false},
        {"no position stored", true, std::nullopt, {}, true},
        {"position not a time", true, "0:1x:34.5", {}, true},
        {"empty position", true, "", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestAndQuizProvider provider;
        provider.isResume = c.isResume;
        provider.cachedTest.title = "Listening Test 1";
        provider.cachedTest.audioRemain = c.audioRemain;
        QStringList log;
        core::DebugLog::Listen listen([&](const QString &line) { log << line; });

        // isResume and the cached test must be set before this call, which acts on them. The
        // constructor's player came earlier, so the newest player belongs to this call alone.
        provider.initMainPlayer();
        FakeAudioPlayer *player = audio.last();
        ASSERT_EQ(provider.mainPlayer, player);
        EXPECT_EQ(player->calls, c.calls);
        if (c.logged) {
            ASSERT_EQ(log.size(), 1);
            EXPECT_TRUE(log.first().startsWith("Error loading audio source: ")) << log.first().toStdString();
            EXPECT_GT(log.first().size(), QStringLiteral("Error loading audio source: ").size()); // says why
        } else {
            EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
        }

        // A failed seek does not stop the player from being followed.
        QSignalSpy notified(&provider, &TestAndQuizProvider::changed);
        player->sendDuration(600'000);
        EXPECT_EQ(provider.audioDuration, 600s);
        EXPECT_EQ(notified.count(), 1);
    }
}

} // namespace
