/*
 * Runs the content fetches and the audio player against a dev server process. The suite starts the
 * server, moves the preferences to a temporary file and signs in once; the tests then read the
 * catalogue and follow an entry to its sections, which they score, or to its recording, which they
 * play. Server and preferences are shared by the tests, while the service registry belongs to a
 * single one. The playback tests need a sound device and skip themselves without one.
 */
#include "Eventually.h"
#include "DevServerFixture.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/AudioPlayer.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/plugins/Plugins.h"
#include "services/test/GetListeningTest.h"
#include "services/test/GetReadingTest.h"
#include "services/test/TestTitle.h"
#include "state/TestAndQuizProvider.h"

#include <QAudioDevice>
#include <QCoro/QCoroTask>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quintavel;
using Sections = std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>;

namespace {

// One dev server for the suite: the demo content as a signed-in learner sees it.
class DevServerTestContent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new quintavel::testing::DevServerProcess;
        // A failed assertion leaves this function at once, so `folder` may stay null; deleting a
        // null pointer at the end of the suite is harmless.
        ASSERT_TRUE(quintavel::testing::DevServerFixture::start(*server));
        folder = new QTemporaryDir;
        // Set before signing in, so that preferences written from then on go to the temporary
        // folder.
        core::PreferencesStore::setStorageFile(folder->filePath("prefs.ini"));
        ASSERT_TRUE(quintavel::testing::DevServerFixture::signIn("demo-learner-01", "Somchai"));
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete folder;
    }

    static std::vector<core::ActualTestTitleDataModel> catalogue(const QString &part)
    {
        return QCoro::waitFor(services::TestTitle::getTestTitle(part));
    }

    // The first Listening test's recording; empty when the catalogue has none.
    static QUrl firstRecording()
    {
        const auto entries = catalogue("Listening");
        // The empty URL also covers a first entry without a sound link; callers check for it
        // before playing.
        return entries.empty() || !entries.front().soundLink ? QUrl() : QUrl(*entries.front().soundLink);
    }

    // The audio player, made as the app makes it.
    std::unique_ptr<api::AudioPlayer> audioPlayer()
    {
        // The registry is a member and the player a local of the test, so the player is destroyed
        // first.
        api::PluginRegistrar registrar(QStringLiteral("AudioPlayerPlugin"), &registry);
        plugins::registerAudioPlayer(registrar);
        return std::unique_ptr<api::AudioPlayer>(
            registry.get<api::AudioPlayerFactory>(QString::fromLatin1(api::services::kAudioPlayer))->createPlayer());
    }

    // Flattens the sections into question numbers in the order they are shown. A title without a
    // number gives -1, so it appears as a mismatch with the expected list.
    static std::vector<int> numbers(const Sections &sections)
    {
        std::vector<int> out;
        for (const auto &section : sections)
            for (const auto &question : section.quizDetails)
                out.push_back(question.titleNumber().value_or(-1));
        return out;
    }

    static std::vector<int> oneToHundred()
    {
        std::vector<int> out;
        for (int n = 1; n <= 100; ++n)
            out.push_back(n);
        return out;
    }

    // Answers every question with its key (or with the next choice when `wrongEvery`
    // divides the number) and returns the provider's score list.
    static void answerAll(state::TestAndQuizProvider &provider, const Sections &sections, int wrongEvery)
    {
        for (const auto &section : sections)
            for (const auto &question : section.quizDetails) {
                // `wrongEvery` is a divisor and must not be 0. A title without a number counts as
                // 0, which any divisor divides, so such a question is answered wrongly and lowers
                // the score.
                const int key = int(question.correctIndex().value_or(1));
                const int number = question.titleNumber().value_or(0);
                // Keys 1, 2 and 3 become 2, 3 and 1, and key 4 becomes 4 % 3 + 1 = 2.
                const int chosen = number % wrongEvery == 0 ? key % 3 + 1 : key; // 1-based, differs from key
                // The choice is passed counted from 0 but the key counted from 1, hence the - 1 on
                // one of them alone.
                provider.updateAnswerAndScore(chosen - 1, key, question.titleText());
            }
    }

    inline static quintavel::testing::DevServerProcess *server = nullptr;
    inline static QTemporaryDir *folder = nullptr;
    api::ServiceRegistry registry; // where a test's player comes from
};

TEST_F(DevServerTestContent, FullListeningTestIsFetchedCutAndScored)
{
    const auto entries = catalogue("Listening");
    ASSERT_GE(entries.size(), 2u);
    // Compares neighbours for a strictly falling index, so two equal ones fail as well.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_GT(*entries[i - 1].index, *entries[i].index);

    const auto &entry = entries.back();
    const Sections sections = QCoro::waitFor(services::GetListeningTest::getListeningTest(*entry.detailsLink));
    ASSERT_EQ(sections.size(), 28u);
    EXPECT_EQ(numbers(sections), oneToHundred());
    // The fourth section is 19-25, the one with seven questions; the sixth, checked next, is where
    // the groups of three begin, at 32.
    EXPECT_EQ(sections[3].quizDetails.size(), 7u);
    EXPECT_TRUE(sections[5].quizDetails.front().titleText() == "Question 32");
    // The fetch stores the last segment of the link as the test id.
    EXPECT_EQ(QCoro::waitFor(core::PreferencesStore::getString(core::PrefKeys::testId)),
              std::optional<QString>(entry.detailsLink->section('/', -1)));

    state::TestAndQuizProvider provider;
    provider.testPart = core::TestPart::listening;
    answerAll(provider, sections, 2); // every even-numbered question wrong: 50 right
    // One entry per question, so no two titles overwrote each other.
    EXPECT_EQ(provider.userScores.size(), 100u);
    EXPECT_EQ(provider.calculateTotalCorrect(provider.userScores), 50);
    EXPECT_EQ(provider.calculateScore(provider.userScores), QStringLiteral("225"));
}

TEST_F(DevServerTestContent, FullReadingTestIsFetchedInOrderAndScored)
{
    const auto entries = catalogue("Reading");
    ASSERT_GE(entries.size(), 1u);
    const Sections sections = QCoro::waitFor(services::GetReadingTest::getReadingTest(*entries.front().detailsLink));
    ASSERT_FALSE(sections.empty());
    // Covers order, gaps and duplicates in one comparison, across the section borders.
    EXPECT_EQ(numbers(sections), oneToHundred());
    EXPECT_EQ(sections.front().quizDetails.size(), 30u);

    state::TestAndQuizProvider provider;
    provider.testPart = core::TestPart::reading;
    // No number from 1 to 100 is divisible by 1000, so no question gets the wrong choice.
    answerAll(provider, sections, 1000); // all right
    EXPECT_EQ(provider.calculateTotalCorrect(provider.userScores), 100);
    EXPECT_EQ(provider.calculateScore(provider.userScores), QStringLiteral("495"));
}

TEST_F(DevServerTestContent, RecordingPlaysHeadlessToItsEnd)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound device: run under scripts/run-tests (PulseAudio null sink)";
    const QUrl recording = firstRecording();
    ASSERT_FALSE(recording.isEmpty());
    const auto player = audioPlayer();
    // Attached before playback starts so that no completion can be missed.
    QSignalSpy completed(player.get(), &api::AudioPlayer::completed);

    player->play(recording);
    // The jump below is worked out from the duration, so that has to be known first: with 0 the
    // target would be clamped to the start. The wait for the position then shows that sound is
    // really running.
    EXPECT_EVENTUALLY_WITHIN(player->duration() > 0, 15000);
    EXPECT_EVENTUALLY_WITHIN(player->position() > 200, 15000);
    // The recording is long: jump near its end and hear it finish.
    player->seek(qMax<qint64>(0, player->duration() - 1500));
    // About 1.5 seconds are left after the jump; the rest of the limit is slack for a slow
    // machine.
    EXPECT_EVENTUALLY_WITHIN(completed.count() == 1, 20000);
    EXPECT_EQ(player->state(), api::AudioPlayer::State::Completed);
}

// Right after play() the stream cannot seek yet: the jump waits for it rather than being lost.
TEST_F(DevServerTestContent, ASeekMadeAsTheRecordingStartsIsMadeOnceItCanSeek)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound device: run under scripts/run-tests (PulseAudio null sink)";
    const QUrl recording = firstRecording();
    ASSERT_FALSE(recording.isEmpty());
    const auto player = audioPlayer();

    constexpr qint64 kMinute = 60000; // the recording runs for many minutes
    player->play(recording);
    // Follows play() with no wait in between, so the event loop has had no turn to load the
    // stream.
    player->seek(kMinute);
    // Plain playback from the start would have covered about 15 seconds by this limit, so reaching
    // the 60-second mark proves that the jump was made.
    EXPECT_EVENTUALLY_WITHIN(player->position() >= kMinute, 15000);
    EXPECT_EQ(player->state(), api::AudioPlayer::State::Playing);
}

} // namespace
