// The video player area's controls, mouse and keyboard, over a fake player: play and
// pause, seeking with the slider and the arrows, elapsed and total time, volume and
// mute, and full screen in and out by button, double-click, F and Escape.
#include "Eventually.h"
#include "FakeVideoPlayer.h"
#include "ScreenHost.h"
#include "ui/IconButton.h"
#include "ui/ModalOverlay.h"
#include "ui/VideoPlayerView.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using State = api::VideoPlayer::State;

namespace {

// Every test starts with a fake player that is playing, 95 seconds long and at 30 seconds, with an
// empty call record. The player and the view are created with `screen`, so the pointers kept here
// are for access and not for ownership.
struct VideoControls : ::testing::Test {
    support::ScreenHost host;
    QWidget *screen = nullptr;
    support::FakeVideoPlayer *player = nullptr;
    ui::VideoPlayerView *view = nullptr;

    void SetUp() override
    {
        screen = new QWidget;
        player = new support::FakeVideoPlayer(screen);
        view = new ui::VideoPlayerView(player, screen);
        view->setGeometry(20, 20, 640, 360);
        host.push(screen);
        // The clip is started before its duration and position are reported, the order in which a
        // real player would learn them.
        player->play(QUrl(QStringLiteral("http://media.test/l1.mp4")));
        player->sendDuration(95'000);
        player->sendPosition(30'000);
        // Cleared last, so the call lists in the tests hold just what the controls themselves
        // caused.
        player->calls.clear();
    }

    QWidget *body() const { return view->findChild<QWidget *>(QStringLiteral("videoPlayerBody")); }
    // A key as the learner types it with the focus on `target` (the picture area by default).
    void key(Qt::Key k, QWidget *target = nullptr) { QTest::keyClick(target ? target : body(), k); }
};

TEST_F(VideoControls, ButtonsAndLabelsFollowThePlayer)
{
    // 95,000 ms are 95 seconds, shown as 1:35. The seek slider works in milliseconds, so its
    // maximum is the raw 95,000.
    EXPECT_EQ(view->totalLabel()->text(), QStringLiteral("1:35"));
    EXPECT_EQ(view->elapsedLabel()->text(), QStringLiteral("0:30"));
    EXPECT_EQ(view->seekSlider()->maximum(), 95'000);
    EXPECT_EQ(view->seekSlider()->value(), 30'000);
    // The accessible name says what a press will do and not the present state, so a playing video
    // has a button named "pause".
    EXPECT_EQ(view->playButton()->accessibleName(), QStringLiteral("pause"));

    QTest::mouseClick(view->playButton(), Qt::LeftButton);
    EXPECT_EQ(player->state(), State::Paused);
    EXPECT_EQ(view->playButton()->accessibleName(), QStringLiteral("play"));
    QTest::mouseClick(view->playButton(), Qt::LeftButton);
    EXPECT_EQ(player->state(), State::Playing);

    QTest::mouseClick(view->muteButton(), Qt::LeftButton);
    EXPECT_TRUE(player->isMuted());
    EXPECT_EQ(view->muteButton()->accessibleName(), QStringLiteral("unmute"));
    view->volumeSlider()->setValue(40);
    // Slider value 40 becomes volume 0.4, so the slider counts in hundredths.
    EXPECT_DOUBLE_EQ(player->volume(), 0.4);
    // The exact list also shows that moving the volume does not lift the mute: no second "muted"
    // call follows.
    EXPECT_EQ(player->calls, (QStringList{"pause", "resume", "muted 1", "volume 0.4"}));

    // Playback moving on moves the slider without seeking.
    player->calls.clear();
    // 3,725,000 ms are 3,725 seconds, or 1 hour, 2 minutes and 5 seconds. The position lies past
    // the 95-second total, and the elapsed label still shows it in full.
    player->sendPosition(3'725'000);
    EXPECT_EQ(view->elapsedLabel()->text(), QStringLiteral("1:02:05"));
    // If a slider moved by the player were taken for a drag by the learner, every position report
    // would send a seek back to the player.
    EXPECT_TRUE(player->calls.isEmpty());
    host.screenshot(QStringLiteral("video-controls"));
}

TEST_F(VideoControls, KeysPlayPauseAndSeekFiveSeconds)
{
    struct Step {
        Qt::Key key;
        QString call;
        qint64 position;
    };
    // The steps run in sequence on one player, each starting where the last one ended: 30,000 plus
    // 5,000 is 35,000, then two steps back give 30,000 and 25,000.
    const Step steps[] = {
        {Qt::Key_Space, "pause", 30'000},   {Qt::Key_Space, "resume", 30'000},
        {Qt::Key_Right, "seek 35000", 35'000}, {Qt::Key_Left, "seek 30000", 30'000},
        {Qt::Key_Left, "seek 25000", 25'000},
    };
    for (const Step &s : steps) {
        player->calls.clear();
        key(s.key);
        EXPECT_EQ(player->calls, QStringList{s.call});
        EXPECT_EQ(player->position(), s.position);
    }
    // Near the start a step back stops at 0.
    player->sendPosition(2'000);
    player->calls.clear();
    key(Qt::Key_Left);
    EXPECT_EQ(player->calls, QStringList{"seek 0"});

    // On a focused button, space presses the button (here: mute), not play/pause.
    player->calls.clear();
    key(Qt::Key_Space, view->muteButton());
    EXPECT_EQ(player->calls, QStringList{"muted 1"});
    EXPECT_EQ(player->state(), State::Playing);
}

TEST_F(VideoControls, FullScreenInAndOutByButtonDoubleClickFAndEscape)
{
    QWidget *body = this->body();
    ASSERT_NE(body, nullptr);
    // A pair of actions, so the loop below can run the same checks for every way in and out.
    struct Way {
        const char *name;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"button", [&] { QTest::mouseClick(view->fullScreenButton(), Qt::LeftButton); },
         [&] { QTest::mouseClick(view->fullScreenButton(), Qt::LeftButton); }},
        {"double-click", [&] { QTest::mouseDClick(player->view(), Qt::LeftButton); },
         [&] { QTest::mouseDClick(player->view(), Qt::LeftButton); }},
        {"F and Escape", [&] { key(Qt::Key_F); }, [&] { key(Qt::Key_Escape); }},
        {"F and F", [&] { key(Qt::Key_F); }, [&] { key(Qt::Key_F); }},
    };
    // All ways use the same view one after another, so each one also needs the previous one to
    // have restored everything.
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        way.enter();
        // Fatal because several ways are toggles: if entering failed, the leaving action would
        // switch full screen on.
        ASSERT_TRUE(view->isFullScreen());
        EXPECT_TRUE(host.window()->isFullScreen());
        // The picture and controls fill the window above everything else.
        EXPECT_EVENTUALLY(body->mapTo(host.window(), QPoint(0, 0)) == QPoint(0, 0) &&
                          body->size() == host.window()->size());
        EXPECT_EQ(view->fullScreenButton()->accessibleName(), QStringLiteral("exit full screen"));
        if (QString::fromUtf8(way.name) == QStringLiteral("button"))
            host.screenshot(QStringLiteral("video-full-screen"));
        way.leave();
        EXPECT_EVENTUALLY(!view->isFullScreen());
        EXPECT_FALSE(host.window()->isFullScreen());
        // The body must be a child of the view again, not just look right, since it is laid out in
        // the view once it is back.
        EXPECT_EQ(body->parentWidget(), view);
        EXPECT_EVENTUALLY(body->size() == view->size());
        // An overlay left behind would keep covering the window after full screen has ended.
        EXPECT_TRUE(ui::ModalOverlay::openOverlays(host.window()).isEmpty());
        // Playback went on throughout.
        EXPECT_EQ(player->state(), State::Playing);
    }
}

TEST_F(VideoControls, TimeTexts)
{
    // Part seconds are dropped, not rounded, so 999 gives 0:00 and 59,999 gives 0:59. The hour
    // appears from 3,600,000 on, and minutes then take two digits. Negative times count as zero.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0:00"}, {999, "0:00"}, {59'999, "0:59"}, {60'000, "1:00"}, {3'599'000, "59:59"}, {3'600'000, "1:00:00"},
        {-5, "0:00"},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(ui::VideoPlayerView::timeText(ms), QString::fromLatin1(text)) << ms;
}

} // namespace
