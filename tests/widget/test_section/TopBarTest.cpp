// The Listening and Reading top bars: recording controls, the clock, and what submit sends.
#include "DialogActions.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "FakeTicker.h"
#include "TestContent.h"
#include "TestEnvironment.h"

#include "core/DebugLog.h"
#include "screens/test_section/ListeningQuestion.h"
#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingTopBar.h"
#include "screens/test_section/TestSectionPage.h"
#include "screens/test_section/TestSubmission.h"
#include "quintavel/api/ServiceNames.h"
#include "ui/AlertDialog.h"
#include "ui/IconButton.h"
#include "ui/ModalOverlay.h"
#include "ui/WheelPicker.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;

namespace {

// The start checks expect this exact string after "play " in the fake player's call list, so the
// bar has to hand the address on unchanged.
const QString kAudio = QStringLiteral("http://127.0.0.1:9/listening-demo-1.mp3");

// Searches all descendants by type and object name. A miss is recorded as a failure that names the
// widget, and null is handed back, because the check used here does not end the test.
template <typename T>
T *child(QWidget *root, const char *name)
{
    auto *widget = root->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(ListeningTopBarFormat, FormatTime)
{
    // Seconds in, zero-padded hours, minutes and seconds out. 3725 is 3600 + 120 + 5, hence
    // "01:02:05"; 36000 shows that the hours can fill both digits.
    const std::vector<std::pair<qint64, const char *>> cases{
        {0, "00:00:00"}, {330, "00:05:30"}, {3725, "01:02:05"}, {4500, "01:15:00"}, {36000, "10:00:00"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(screens::ListeningTopBar::formatTime(seconds), QString::fromLatin1(text)) << seconds;
}

// Builds a listening bar around a fake player factory. The bar reads and writes the shared
// testState(), so the tests check three places together: the calls the fake recorded, that state,
// and the widgets the learner sees.
class ListeningBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory has to be registered before the bar is built: the first test finds a player
        // right after set-up, before any click, so nothing a test does later could put the fake in
        // place in time.
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), &audio);
        auto &state = testState();
        state.testPart = core::TestPart::listening;
        state.actionType = core::ActionType::test;
        state.testStatus = core::TestStatus::newTest;
        screen = new QWidget;
        bar = new screens::ListeningTopBar({kAudio}, screen);
        window.navigator->push(screen);
        bar->resize(1280, 100);
    }
    // The service registry is shared between tests while the factory is a member of this fixture.
    // Clearing the entry keeps the next test from finding a pointer to a destroyed factory.
    void TearDown() override { TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), nullptr); }

    // Returns the factory's most recent player, which is not always the bar's own: opening an
    // answer sheet makes a newer one. It turns null once the player is gone, and the closing test
    // waits for that.
    FakeAudioPlayer *player() const { return audio.last(); }
    // Works only for the first start. The first press on play opens the start dialog, which is
    // confirmed here by its button text; once the recording has started, the same button pauses
    // and resumes without a dialog.
    void start()
    {
        QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton);
        pressInDialog(bar, QStringLiteral("เริ่มทำข้อสอบ"));
    }

    TestWindow window;
    FakeAudioPlayerFactory audio;
    QWidget *screen = nullptr;
    screens::ListeningTopBar *bar = nullptr;
};

// Presses play twice. The cancelled dialog must leave no trace, so that the second press asks
// again and its confirmation is what starts the recording.
TEST_F(ListeningBar, NothingPlaysUntilTheStartDialogIsConfirmed)
{
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(child<QLabel>(bar, "elapsedTime")->text(), QStringLiteral("00:00:00"));
    // No duration has been reported yet, so the remaining time reads zero like the elapsed time.
    EXPECT_EQ(child<QLabel>(bar, "remainingTime")->text(), QStringLiteral("00:00:00"));

    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton);
    pressInDialog(bar, QStringLiteral("ยกเลิก"));
    EXPECT_TRUE(player()->calls.filter(QStringLiteral("play")).isEmpty());
    EXPECT_FALSE(testState().audioStarted);

    start();
    // The list was not cleared since set-up, so the exact comparison also proves that building the
    // bar and cancelling the dialog sent nothing to the player.
    EXPECT_EQ(player()->calls, (QStringList{QStringLiteral("play ") + kAudio, QStringLiteral("rate 1")}));
    EXPECT_TRUE(testState().audioStarted);
    EXPECT_TRUE(testState().isPlaying);
    EXPECT_EQ(child<ui::IconButton>(bar, "playButton")->iconName(), QStringLiteral("pause-circle"));
}

// The picker can be used before there is anything to play. The chosen speed is kept in the bar and
// sent to the player right after the play call.
TEST_F(ListeningBar, ASpeedChosenBeforeTheStartAppliesAtTheStart)
{
    QTest::mouseClick(child<QToolButton>(bar, "speedButton"), Qt::LeftButton);
    auto *wheel = window.window()->findChild<ui::WheelPicker *>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->currentText(), QStringLiteral("1")); // preselected
    // "1" sits at index 2, so two steps down reach index 4, which the start further below sends as
    // rate 1.2.
    QTest::keyClick(wheel, Qt::Key_Down);
    QTest::keyClick(wheel, Qt::Key_Down);
    pressInDialog(bar, QStringLiteral("ตกลง"));
    EXPECT_EQ(bar->speedIndex(), 4);
    // Closing the picker resumes a recording that was started. Here none was, so neither play nor
    // resume may appear.
    EXPECT_TRUE(player()->calls.filter(QStringLiteral("play")).isEmpty());
    EXPECT_TRUE(player()->calls.filter(QStringLiteral("resume")).isEmpty());

    // The checks above rule out two kinds of call only; emptying the list lets the next comparison
    // cover the start alone, in order.
    player()->calls.clear();
    start();
    EXPECT_EQ(player()->calls, (QStringList{QStringLiteral("play ") + kAudio, QStringLiteral("rate 1.2")}));

    // After the start the picker pauses, and a cancel resumes without a new rate.
    player()->calls.clear();
    QTest::mouseClick(child<QToolButton>(bar, "speedButton"), Qt::LeftButton);
    pressInDialog(bar, QStringLiteral("ยกเลิก"));
    EXPECT_EQ(player()->calls, (QStringList{QStringLiteral("pause"), QStringLiteral("resume")}));
}

TEST_F(ListeningBar, PauseLogsAndResumes)
{
    start();
    QStringList log;
    // Collecting begins after the start, so the line found below comes from the pause click. The
    // listener is declared after the list it writes to and is therefore destroyed before it.
    core::DebugLog::Listen listen([&log](const QString &line) { log << line; });
    player()->calls.clear();
    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton);
    EXPECT_TRUE(log.contains(QStringLiteral("click pause")));
    EXPECT_EQ(player()->calls, QStringList{QStringLiteral("pause")});
    EXPECT_EQ(child<ui::IconButton>(bar, "playButton")->iconName(), QStringLiteral("play-circle"));

    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton); // no dialog any more
    EXPECT_TRUE(ui::ModalOverlay::openOverlays(bar).isEmpty());
    // The earlier "pause" is still in the list, so only the last entry is compared.
    EXPECT_EQ(player()->calls.last(), QStringLiteral("resume"));
}

// As the real player reports it: the last position, then the end, with no event after it.
TEST_F(ListeningBar, ThePlayIconShowsAgainWhenTheRecordingEnds)
{
    start();
    player()->sendState(api::AudioPlayer::State::Playing);
    player()->sendDuration(4000);
    // The last position is 10 ms short of the 4000 ms duration. The bar can't wait for the
    // position to reach the end; the completed event alone has to bring the play icon back.
    player()->sendPosition(3990);
    EXPECT_EQ(child<ui::IconButton>(bar, "playButton")->iconName(), QStringLiteral("pause-circle"));

    player()->sendCompleted();
    EXPECT_FALSE(testState().isPlaying);
    EXPECT_EQ(child<ui::IconButton>(bar, "playButton")->iconName(), QStringLiteral("play-circle"));
    // The accessible name has to change along with the icon, or a screen reader would still
    // announce the button's earlier action.
    EXPECT_EQ(child<ui::IconButton>(bar, "playButton")->accessibleName(), QStringLiteral("play"));

    // Play again continues with the finished recording (from its start), no start dialog.
    player()->calls.clear();
    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton);
    EXPECT_TRUE(ui::ModalOverlay::openOverlays(bar).isEmpty());
    EXPECT_EQ(player()->calls, QStringList{QStringLiteral("resume")});
}

// The player reports milliseconds while the slider and labels work in whole seconds, so this test
// fixes how values are cut on the way in and multiplied on the way out.
TEST_F(ListeningBar, SliderAndTimesFollowTheRecordingAndSeekWholeSeconds)
{
    start();
    player()->sendDuration(3725400);
    player()->sendPosition(330900);
    auto *slider = child<QSlider>(bar, "audioSlider");
    // Fractions are dropped, not rounded: 3725400 ms gives 3725, and 330900 ms gives 330 rather
    // than 331.
    EXPECT_EQ(slider->maximum(), 3725);
    EXPECT_EQ(slider->value(), 330);
    EXPECT_EQ(child<QLabel>(bar, "elapsedTime")->text(), QStringLiteral("00:05:30"));
    // The remaining time is taken from the two whole-second values: 3725 - 330 = 3395, or 56
    // minutes 35 seconds. Subtracting the milliseconds first would give 3394.5 and show 00:56:34.
    EXPECT_EQ(child<QLabel>(bar, "remainingTime")->text(), QStringLiteral("00:56:35"));

    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton); // pause first
    player()->calls.clear();
    // Imitates a drag: press the handle, move it, let go. The whole gesture must produce one seek,
    // 1200 s sent as 1200000 ms, and then a resume even though the recording was paused before the
    // drag.
    slider->setSliderDown(true);
    slider->setValue(1200);
    slider->setSliderDown(false);
    EXPECT_EQ(player()->calls, (QStringList{QStringLiteral("seek 1200000"), QStringLiteral("resume")}));
}

// The learner's own pause does not survive an answer sheet: closing the sheet resumes the main
// recording because it was started, whatever state it was in when the sheet opened.
TEST_F(ListeningBar, ClosingAnAnswerSheetResumesAStartedRecordingEvenAfterAPause)
{
    start();
    QTest::mouseClick(child<QToolButton>(bar, "playButton"), Qt::LeftButton); // learner pauses
    testState().testStatus = core::TestStatus::justFinished;
    // The field was assigned directly, so the change is announced by hand for whatever listens to
    // the state.
    testState().notifyListeners();

    auto *question = new screens::ListeningQuestion(makeQuestion(7), false, screen);
    question->show();
    ASSERT_NE(question->answerSheetButton(), nullptr);
    FakeAudioPlayer *recording = player(); // the sheet's clip gets a player of its own
    recording->calls.clear();
    QTest::mouseClick(question->answerSheetButton(), Qt::LeftButton);
    EXPECT_TRUE(question->sheetOpen());
    // QTest hands the click to the button itself, whatever lies over it, so an open sheet does not
    // shield the button and a second sheet has to be refused.
    QTest::mouseClick(question->answerSheetButton(), Qt::LeftButton); // one sheet at a time
    EXPECT_EQ(ui::ModalOverlay::openOverlays(bar).size(), 1);

    ui::ModalOverlay::openOverlays(bar).last()->dismiss();
    EXPECT_EVENTUALLY(!question->sheetOpen());
    // Filtering ignores other calls the sheet may cause on the main player, but still demands
    // exactly one resume.
    EXPECT_EQ(recording->calls.filter(QStringLiteral("resume")), QStringList{QStringLiteral("resume")});
    EXPECT_TRUE(testState().isPlaying);
}

TEST_F(ListeningBar, ClosingReleasesThePlayerAndClosesThePage)
{
    QTest::mouseClick(child<QToolButton>(bar, "closeButton"), Qt::LeftButton);
    // Release happens in two steps: the shared state drops its player at once, while the player
    // object itself goes later, so that check has to poll.
    EXPECT_EQ(testState().mainPlayer, nullptr); // released
    EXPECT_EVENTUALLY(player() == nullptr);
    EXPECT_EVENTUALLY_EQ(window.navigator->top()->objectName(), QStringLiteral("home"));
}

// Prepares only the shared state. The start time is a constructor argument of the bar, so each
// test calls open() with its own seconds before it uses clock(), clockIcon() or pressClock().
class ReadingBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto &state = testState();
        state.testPart = core::TestPart::reading;
        state.actionType = core::ActionType::test;
        state.testStatus = core::TestStatus::newTest;
        // The same span as the 4500 seconds some tests open with: 75 minutes.
        state.expectedTime = QStringLiteral("01:15:00");
    }
    void open(int seconds)
    {
        screen = new QWidget;
        bar = new screens::ReadingTopBar(seconds, screen);
        window.navigator->push(screen);
    }
    QString clock() const { return bar->findChild<QLabel *>(QStringLiteral("clock"))->text(); }
    QString clockIcon() const { return bar->findChild<ui::IconButton *>(QStringLiteral("clockButton"))->iconName(); }
    // What a press does depends on the clock: before the start it opens the start dialog,
    // afterwards it switches between paused and running.
    void pressClock() { QTest::mouseClick(bar->findChild<QToolButton *>(QStringLiteral("clockButton")), Qt::LeftButton); }

    // Declared ahead of the window and so destroyed after it, which keeps the clock source alive
    // for as long as the bar exists.
    FakeClock clockSource;
    TestWindow window;
    QWidget *screen = nullptr;
    screens::ReadingTopBar *bar = nullptr;
};

TEST_F(ReadingBar, CountsDownFrom4500AndMarksTheRunOut)
{
    open(4500);
    EXPECT_EQ(clock(), QStringLiteral("01:15:00"));
    pressClock();
    pressInDialog(bar, QStringLiteral("เริ่มทำข้อสอบ"));
    EXPECT_TRUE(bar->timerRunning());
    EXPECT_EQ(clockIcon(), QStringLiteral("pause-circle"));

    // After 4500 ticks the clock shows zero but is still running, and the learner still counts as
    // on time. Only the next tick, which finds zero already there, stops the ticker and changes
    // the mark to no.
    clockSource.advance(4500);
    auto &state = testState();
    EXPECT_EQ(clock(), QStringLiteral("00:00:00"));
    EXPECT_EQ(state.userOnTimeReading, core::UserOnTimeReading::yes);
    // timeUse holds the same text as the clock, while timeLeft holds the bare number of seconds.
    EXPECT_EQ(state.timeUse, QStringLiteral("00:00:00"));
    EXPECT_EQ(state.timeLeft, QStringLiteral("0"));
    EXPECT_EQ(int(clockSource.running().size()), 1);

    clockSource.advance(1);
    EXPECT_EQ(state.userOnTimeReading, core::UserOnTimeReading::no);
    EXPECT_EQ(int(clockSource.running().size()), 0);
    EXPECT_EQ(clockIcon(), QStringLiteral("pause-circle")); // run out keeps the red pause

    // The icon still says pause although no ticker runs, so the first press only switches to
    // paused and it takes a second one to start a ticker again.
    pressClock(); // paused
    EXPECT_EQ(clockIcon(), QStringLiteral("play-circle"));
    pressClock(); // running again; its first tick finds zero
    EXPECT_EQ(int(clockSource.running().size()), 1);
    clockSource.advance(1);
    EXPECT_EQ(int(clockSource.running().size()), 0);
    EXPECT_EQ(state.userOnTimeReading, core::UserOnTimeReading::no);
}

TEST_F(ReadingBar, PauseKeepsTheSecondsAndCancelDoesNotStart)
{
    open(125);
    EXPECT_EQ(clock(), QStringLiteral("00:02:05"));
    pressClock();
    pressInDialog(bar, QStringLiteral("ยกเลิก"));
    EXPECT_FALSE(bar->timerStarted());
    EXPECT_EQ(int(clockSource.running().size()), 0);

    pressClock();
    pressInDialog(bar, QStringLiteral("เริ่มทำข้อสอบ"));
    // 125 - 10 = 115 seconds, shown as 00:01:55.
    clockSource.advance(10);
    EXPECT_EQ(clock(), QStringLiteral("00:01:55"));
    pressClock();
    // Time passes while paused and must not be counted: the clock stays at 115 seconds, and the
    // one tick after resuming brings it to 114.
    clockSource.advance(5);
    EXPECT_EQ(clock(), QStringLiteral("00:01:55"));
    EXPECT_EQ(testState().timeLeft, QStringLiteral("115"));
    pressClock();
    clockSource.advance(1);
    EXPECT_EQ(clock(), QStringLiteral("00:01:54"));
    // Resuming must leave exactly one ticker; a second one beside it would take two seconds off
    // the clock for each that passes.
    EXPECT_EQ(int(clockSource.running().size()), 1);
}

TEST_F(ReadingBar, CloseCancelsTheClock)
{
    open(4500);
    pressClock();
    pressInDialog(bar, QStringLiteral("เริ่มทำข้อสอบ"));
    QTest::mouseClick(bar->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    // The ticker must be gone as soon as the click returns, whereas leaving the screen is allowed
    // to take a while.
    EXPECT_EQ(int(clockSource.running().size()), 0);
    EXPECT_EVENTUALLY_EQ(window.navigator->top()->objectName(), QStringLiteral("home"));
}

// Title and remaining time are optional because a snapshot can lack them; the expected result is
// in seconds.
struct StartCase {
    bool isResume;
    core::TestPart part;
    std::optional<QString> title;
    std::optional<QString> timeRemain;
    int expected;
};

TEST(ReadingStart, FromTheSnapshotOnlyWhenAReadingTestResumes)
{
    // Only the first row gives the saved 125 seconds. Each later row changes a single field of it,
    // and that alone is enough to fall back to the full 4500, including a remaining time that is
    // not a number.
    const std::vector<StartCase> cases{
        {true, core::TestPart::reading, QStringLiteral("t"), QStringLiteral("125"), 125},
        {true, core::TestPart::reading, QStringLiteral("t"), QStringLiteral(""), 4500},
        {true, core::TestPart::reading, QStringLiteral("t"), std::nullopt, 4500},
        {true, core::TestPart::reading, QStringLiteral(""), QStringLiteral("125"), 4500},
        {false, core::TestPart::reading, QStringLiteral("t"), QStringLiteral("125"), 4500},
        {true, core::TestPart::listening, QStringLiteral("t"), QStringLiteral("125"), 4500},
        {true, core::TestPart::reading, QStringLiteral("t"), QStringLiteral("soon"), 4500},
    };
    TestWindow window;
    for (const auto &c : cases) {
        auto &state = testState();
        state.isResume = c.isResume;
        state.testPart = c.part;
        // A fresh cache for each row keeps values of the row before from leaking in.
        state.cachedTest = core::TestCache{};
        state.cachedTest.title = c.title;
        state.cachedTest.timeRemain = c.timeRemain;
        EXPECT_EQ(screens::TestSectionPage::readingStartSecondsFromState(), c.expected)
            << c.timeRemain.value_or(QStringLiteral("(none)")).toStdString();
    }

    // A record's answers seen after a resumed test in the same run: the neutral clock.
    auto &state = testState();
    state.isResume = true;
    state.testPart = core::TestPart::reading;
    state.cachedTest.title = QStringLiteral("t");
    state.cachedTest.timeRemain = QStringLiteral("4494");
    state.testStatus = core::TestStatus::onlySeeAnswer;
    EXPECT_EQ(screens::TestSectionPage::readingStartSecondsFromState(), 4500);
    // Only the status changes back, and the saved 4494 returns: asking for the start time neither
    // uses up nor alters the cached test.
    state.testStatus = core::TestStatus::newTest;
    EXPECT_EQ(screens::TestSectionPage::readingStartSecondsFromState(), 4494);
}

// The action and section go in; the part and the time data, written as JSON text, are what the
// attempt must contain.
struct AttemptCase {
    core::ActionType action;
    screens::TestSubmission::Section section;
    const char *part;
    const char *timeUse;
};

// The action decides the part and the section decides the time data. A test sends its section's
// name, a quiz sends quizPart without the space, so "Part 3" becomes "Part3". Listening sends one
// time key, reading three.
TEST(SubmitAttempt, PartAndTimeDataBySectionAndAction)
{
    using Section = screens::TestSubmission::Section;
    const std::vector<AttemptCase> cases{
        {core::ActionType::test, Section::listening, "Listening", R"({"userOnTime":""})"},
        {core::ActionType::test, Section::reading, "Reading",
         R"({"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":"01:15:00"})"},
        {core::ActionType::normalQuiz, Section::listening, "Part3", R"({"userOnTime":""})"},
        {core::ActionType::normalQuiz, Section::reading, "Part3",
         R"({"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":"01:15:00"})"},
    };
    TestWindow window;
    auto &state = testState();
    state.expectedTime = QStringLiteral("01:15:00");
    state.quizPart = QStringLiteral("Part 3");
    // Records an answer and its score first, so that the comparisons in the loop have content to
    // carry over.
    state.updateAnswerAndScore(1, 2, QStringLiteral("Question 2"));
    for (const auto &c : cases) {
        state.actionType = c.action;
        const auto attempt = screens::TestSubmission::currentAttempt(c.section);
        EXPECT_FALSE(attempt.quizFromTest);
        EXPECT_EQ(attempt.part, QString::fromLatin1(c.part));
        // Both sides are compared as parsed JSON, so spacing in the expected text does not matter.
        EXPECT_EQ(attempt.timeUse, core::Json::parse(c.timeUse)) << c.part;
        EXPECT_EQ(attempt.answers, state.userAnswers);
        EXPECT_EQ(attempt.scores, state.userScores);
    }

    // A quiz made from a test overrides the section rule: Section::listening is passed below, yet
    // the full three-key time data is expected.
    state.actionType = core::ActionType::quizFromTest;
    state.quizTitle = QStringLiteral("Question 1 - Question 6");
    state.userOnTimeReading = core::UserOnTimeReading::yes;
    state.timeUse = QStringLiteral("00:03:10");
    const auto attempt = screens::TestSubmission::currentAttempt(Section::listening);
    EXPECT_TRUE(attempt.quizFromTest);
    EXPECT_EQ(attempt.quizTitle, state.quizTitle);
    EXPECT_EQ(attempt.timeUse,
              core::Json::parse(R"({"userOnTime":"UserOnTimeReading.yes","timeUse":"00:03:10","expectedTime":"01:15:00"})"));
}

} // namespace
