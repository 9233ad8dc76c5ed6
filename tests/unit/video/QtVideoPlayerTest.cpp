/*
 * Runs the video player plugin on a real lesson file and checks its pictures, its transport
 * controls, its sound and its failures. The fixture registers the plugin in a registry of its own,
 * takes the factory from it and ties the player to an owner widget that shows the player's view.
 * Playback is asynchronous, so most results are awaited with time limits. The sound test asks the
 * sound server from outside the player, and is skipped where that is impossible.
 */
#include "Eventually.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/ServiceRegistry.h"
#include "quintavel/api/VideoPlayer.h"
#include "quintavel/plugins/Plugins.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace quintavel;
using State = api::VideoPlayer::State;

namespace {

const QString kLesson = QStringLiteral(QUINTAVEL_MEDIA_DIR "/video/grammar/lesson-1.mp4");

// How many streams this process plays to the sound server now; nothing without pactl.
std::optional<int> ownSoundStreams()
{
    // An empty result means the streams could not be counted, which callers must keep apart from
    // 0, meaning that nothing plays.
    if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        return std::nullopt;
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return std::nullopt;
    // Matching this process's id keeps the sound of other programs out of the count.
    const QByteArray mine = "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid()) + '"';
    return int(pactl.readAllStandardOutput().count(mine));
}

class QtVideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kLesson)) << kLesson.toStdString();
        api::PluginRegistrar registrar(QStringLiteral("VideoPlayerPlugin"), &registry);
        plugins::registerVideoPlayer(registrar);
        factory = registry.get<api::VideoPlayerFactory>(QString::fromLatin1(api::services::kVideoPlayer));
        ASSERT_NE(factory, nullptr);
        owner = std::make_unique<QWidget>();
        owner->resize(640, 480);
        player = factory->createPlayer(owner.get());
        ASSERT_NE(player->view(), nullptr);
        player->view()->setParent(owner.get());
        player->view()->setGeometry(0, 0, 640, 480);
        player->setVolume(0.2);
        owner->show();
    }

    // Members are destroyed in reverse order, so the owner and the player it holds go before the
    // registry that supplied the factory.
    api::ServiceRegistry registry;
    api::VideoPlayerFactory *factory = nullptr;
    std::unique_ptr<QWidget> owner;
    QPointer<api::VideoPlayer> player;
};

TEST_F(QtVideoPlayerTest, DecodesTheLessonAndDrawsItFittedInside)
{
    QSignalSpy frames(player.data(), &api::VideoPlayer::frameShown);
    player->play(QUrl::fromLocalFile(kLesson));
    EXPECT_EVENTUALLY_WITHIN(frames.size() >= 5, 30000);
    EXPECT_EVENTUALLY_WITHIN(player->position() > 500, 30000);
    EXPECT_EVENTUALLY_WITHIN(player->duration() > 5000, 30000);
    EXPECT_EQ(player->state(), State::Playing);

    // A 16:9 picture in a 4:3 view: black bands above and below, the picture between.
    QImage shown = player->view()->grab().toImage();
    ASSERT_FALSE(shown.isNull());
    // 640 wide at 16:9 is 360 high, which leaves (480 - 360) / 2 = 60 rows per band; the samples
    // are taken in the middle of each, at rows 30 and 450.
    const int band = (480 - 640 * 9 / 16) / 2;
    EXPECT_EQ(shown.pixelColor(320, band / 2), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(320, 480 - band / 2), QColor(Qt::black));
    int coloured = 0;
    // Takes 16 samples, x = 10 to 610, of which at least 9 must be coloured, so a few black spots
    // in the picture do not fail the test.
    for (int x = 10; x < 640; x += 40)
        coloured += shown.pixelColor(x, 240) != QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(coloured, 8) << "the test pattern should fill the middle row";

    // Pause holds the position; seeking moves it; resume goes on from there.
    player->pause();
    EXPECT_EVENTUALLY(player->state() == State::Paused);
    const qint64 held = player->position();
    QTest::qWait(400);
    // A player that kept running would have moved by about 400 ms; 100 leaves room for a late
    // position update.
    EXPECT_LE(qAbs(player->position() - held), 100);
    player->seek(3000);
    EXPECT_EVENTUALLY(qAbs(player->position() - 3000) < 500);
    player->resume();
    EXPECT_EVENTUALLY_WITHIN(player->position() > 3300, 20000);
    player->setMuted(true);
    EXPECT_TRUE(player->isMuted());
}

TEST_F(QtVideoPlayerTest, TheSoundStopsWhenTheOwnerGoes)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound device: run under scripts/run-tests (PulseAudio null sink)";
    player->play(QUrl::fromLocalFile(kLesson));
    EXPECT_EVENTUALLY_WITHIN(player->position() > 500, 30000);
    const auto playing = ownSoundStreams();
    if (!playing)
        GTEST_SKIP() << "pactl cannot reach the sound server";
    EXPECT_GE(*playing, 1) << "the lesson should be heard while it plays";

    // The lesson screen closing: its player goes with it, and so does the sound.
    owner.reset();
    // The player was created with the owner as its parent and is deleted with it, which clears the
    // QPointer at once.
    EXPECT_TRUE(player.isNull());
    // The server may drop the stream a little later, hence the wait. An empty optional does not
    // equal 0, so a failing pactl is not taken for silence.
    EXPECT_EVENTUALLY_WITHIN(ownSoundStreams() == 0, 10000);
}

TEST_F(QtVideoPlayerTest, AnAddressThatCannotPlayFailsAndStops)
{
    QSignalSpy failures(player.data(), &api::VideoPlayer::failed);
    player->play(QUrl());
    // An empty address is reported inside play itself, so the count is checked without waiting;
    // the missing file may fail later.
    EXPECT_EQ(failures.size(), 1);
    player->play(QUrl::fromLocalFile(QStringLiteral("/nonexistent/lesson.mp4")));
    EXPECT_EVENTUALLY_WITHIN(failures.size() == 2, 20000);
    EXPECT_EQ(player->state(), State::Stopped);
}

} // namespace
