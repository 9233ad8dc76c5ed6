// A full exam against a scripted content server that records every request: the test
// content does not load (the pages stay empty) and the answers are given through the
// test state, as the choice lists give them.
#include "DialogActions.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "FakeTicker.h"
#include "ScriptedHttpServer.h"
#include "TestContent.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "core/exam/ExamStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/exam/ExamFlow.h"
#include "screens/exam/ExamListScreen.h"
#include "screens/exam/ExamResultScreen.h"
#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingTopBar.h"
#include "screens/test_section/TestSectionPage.h"
#include "state/FullExam.h"
#include "ui/IconButton.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;

namespace {

// Sits a Listening section and then a Reading one through the real pages in a test window, with
// the clock, the audio player and the server faked. begin() starts the sitting; a test then
// answers through the shared test state, moves on by the submit button, the end of the recording
// or the clock, and checks the pages, the recorded saves and the exam store. Moving to Reading
// empties the shared answers, so those needed later are copied first. restart() rebuilds the
// window on the same preferences file while the fake clock keeps its time, which is how resuming
// is tried.
const QByteArray kSavePath = "/v2/test-and-quiz/user/answer-and-score/save";
// Both the user id written to the preferences and the key the tests read the exam store under, so
// the two must stay the same.
const QString kUser = QStringLiteral("learner-123456");

// Looked up on every call instead of being held, because restart() makes the state holders anew
// and a kept reference would point at the old one.
state::FullExam &exam()
{
    return state::Providers::get<state::FullExam>();
}

// Builds a catalogue entry whose section is derived from the link prefix: a prefix containing
// "Reading" gives Reading, anything else Listening. "/addNewListeningRealTest/" does not contain
// that word, so LT7 becomes a Listening entry. The link base comes from the current settings, so
// SetUp() has to install them before this is called.
core::ActualTestTitleDataModel entry(const QString &title, const QString &prefix, const QString &sound)
{
    core::ActualTestTitleDataModel model;
    model.title = title;
    model.displayTitle = title + QStringLiteral(" ชุดที่ 1");
    model.detailsLink = core::Settings::current().testLinkBase + prefix + title;
    model.rcOrLCID = prefix.contains(QLatin1String("Reading")) ? QStringLiteral("Reading") : QStringLiteral("Listening");
    model.soundLink = sound;
    model.index = 1;
    return model;
}

class ExamSitting : public ::testing::Test {
protected:
    // The audio factory is published and the settings point at the scripted server before
    // restart() builds the window, so that no page can be opened without them.
    void SetUp() override
    {
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), &audio);
        TestSettings::install(server.address());
        restart();
    }
    // The window goes first, so its pages are destroyed while the audio factory they were given is
    // still published.
    void TearDown() override
    {
        window.reset();
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), nullptr);
    }

    // A fresh program on the same preferences file: every state holder made anew.
    void restart()
    {
        window.reset();
        // Objects handed to deleteLater() normally wait for the event loop. Flushing them here
        // makes sure nothing of the old window is still alive when the new one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = std::make_unique<TestWindow>();
        // The folder belongs to the fixture, so each restart within a test finds the sitting kept
        // before it, while another test starts with an empty folder.
        core::PreferencesStore::setStorageFile(m_folder.filePath(QStringLiteral("preferences.json")));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, kUser));
    }

    // The titles LT7 and RT7 come back as the "testid" of the saves. The sound link is never
    // fetched, as the player is a fake; the tests look for it in the player's recorded calls.
    core::ExamPair pair() const
    {
        return {entry(QStringLiteral("LT7"), QStringLiteral("/addNewListeningRealTest/"),
                      QStringLiteral("http://127.0.0.1:9/lt7.mp3")),
                entry(QStringLiteral("RT7"), QStringLiteral("/addNewReading/"), QStringLiteral("nil"))};
    }

    void begin()
    {
        // Waits until the sitting has started, since openSection() is given only the navigator and
        // has to find the section to show in the exam's own state.
        QCoro::waitFor(exam().start(pair()));
        screens::ExamFlow::openSection(window->navigator);
    }

    QWidget *top() const { return window->navigator->top(); }
    // Finds a section's bar anywhere inside the top page and gives null when there is none. The
    // tests use this to tell which section is showing, so it is asked again after each move.
    template <typename Bar>
    Bar *bar() const
    {
        return top() ? top()->findChild<Bar *>() : nullptr;
    }
    // Unlike bar(), this needs a page on top. It finds the button by object name, so the same call
    // serves Listening, Reading and a single test.
    QPushButton *submitButton() const { return top()->findChild<QPushButton *>(QStringLiteral("submitButton")); }
    // Asked of the factory each time: after a restart the resumed page plays through another
    // player, and a pointer kept from before must not be used.
    FakeAudioPlayer *player() const { return audio.last(); }

    // The choice counts from zero and the correct answer from one, so answer(5, 3, 4) is right (3
    // + 1 = 4) and answer(12, 0, 2) is wrong. It writes to the shared test state directly, because
    // the empty pages have no choices to press.
    void answer(int question, int choice, int correct)
    {
        testState().updateAnswerAndScore(choice, correct, QStringLiteral("Question %1").arg(question));
    }

    // "สอบต่อ" on the exam list, as the learner resumes: false when it is not offered.
    bool resumeFromTheList()
    {
        auto *list = new screens::ExamListScreen;
        window->navigator->push(list);
        QPushButton *resume = nullptr;
        // The button is looked for repeatedly, as it may appear only some time after the list is
        // pushed. The assignment inside the condition keeps the button found by the last try for
        // the click below.
        EXPECT_EVENTUALLY((resume = list->findChild<QPushButton *>(QStringLiteral("resumeExam"))) != nullptr);
        if (!resume)
            return false;
        QTest::mouseClick(resume, Qt::LeftButton);
        return true;
    }

    // The Listening page's "ไปส่วน Reading", confirmed.
    void goToReading()
    {
        QTest::mouseClick(submitButton(), Qt::LeftButton);
        pressInDialog(top(), QStringLiteral("ยืนยัน"));
        // The section changes some time after the confirmation, so this waits for the new bar.
        // Callers may use the Reading page as soon as this returns.
        EXPECT_EVENTUALLY(bar<screens::ReadingTopBar>() != nullptr);
    }
    // Needs the Reading page on top: the same button and the same confirmation on the Listening
    // page would lead to Reading, and the wait for the result would fail.
    void submitExam()
    {
        QTest::mouseClick(submitButton(), Qt::LeftButton);
        pressInDialog(top(), QStringLiteral("ยืนยัน"));
        EXPECT_EVENTUALLY(qobject_cast<screens::ExamResultScreen *>(top()) != nullptr);
    }

    // The "request" object of each save received, in order.
    QList<QByteArray> saveBodies() const
    {
        // Other requests reach the server too, such as those for the test content, so only the
        // save path is picked out. The bodies are returned whole, which lets them be compared byte
        // for byte; requestOf() unpacks one. Counting begins again after server.clearReceived().
        QList<QByteArray> bodies;
        for (const auto &request : server.received())
            if (request.path == kSavePath)
                bodies << request.body;
        return bodies;
    }
    static core::Json requestOf(const QByteArray &body) { return core::Json::parse(body.toStdString())["request"]; }

    ScriptedHttpServer server;
    FakeAudioPlayerFactory audio;
    FakeClock clock;
    // Declared after the fakes and so destroyed before them, as members are destroyed in reverse
    // order; TearDown() normally has emptied it by then.
    std::unique_ptr<TestWindow> window;

private:
    QTemporaryDir m_folder;
};

TEST_F(ExamSitting, ListeningUnderExamRulesSwitchesToReadingWhenTheRecordingEnds)
{
    begin();
    auto *listening = bar<screens::ListeningTopBar>();
    ASSERT_NE(listening, nullptr);
    // The recording plays at once, through, at normal speed: nothing to pace it with.
    EXPECT_TRUE(listening->findChild<QToolButton *>(QStringLiteral("playButton"))->isHidden());
    EXPECT_TRUE(listening->findChild<QToolButton *>(QStringLiteral("speedButton"))->isHidden());
    EXPECT_FALSE(listening->findChild<QSlider *>(QStringLiteral("audioSlider"))->isEnabled());
    EXPECT_EQ(submitButton()->text(), QStringLiteral("ไปส่วน Reading"));
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->calls.contains(QStringLiteral("play http://127.0.0.1:9/lt7.mp3")));
    EXPECT_TRUE(player()->calls.contains(QStringLiteral("rate 1")));
    // Space does not pause it.
    QTest::keyClick(window->window(), Qt::Key_Space);
    EXPECT_FALSE(player()->calls.contains(QStringLiteral("pause")));

    answer(3, 1, 2);
    answer(12, 0, 2);
    // A copy, taken before the recording ends: the move to Reading clears the shared answers, and
    // the save is compared with what they were.
    const core::Json listeningAnswers = testState().userAnswers;
    // No length was reported to the page beforehand, and the end still leads to Reading. The check
    // for an early end needs a known length, as the test of a cut-off stream shows.
    player()->sendCompleted();

    EXPECT_EVENTUALLY(bar<screens::ReadingTopBar>() != nullptr);
    auto *reading = bar<screens::ReadingTopBar>();
    ASSERT_NE(reading, nullptr);
    // Two deep means the first screen and Reading: the section page was replaced, not covered.
    EXPECT_EQ(window->navigator->depth(), 2) << "the Listening page is gone: there is no way back";
    // The 75-minute clock runs from the start and cannot be paused.
    EXPECT_TRUE(reading->timerRunning());
    EXPECT_TRUE(reading->findChild<QToolButton *>(QStringLiteral("clockButton"))->isHidden());
    EXPECT_EQ(submitButton()->text(), QStringLiteral("ส่งข้อสอบ"));
    // Two ticks from 75 minutes: 4500 - 2 = 4498 seconds, shown as 01:14:58.
    clock.advance(2);
    EXPECT_EQ(reading->findChild<QLabel *>(QStringLiteral("clock"))->text(), QStringLiteral("01:14:58"));

    // Listening is saved when the section ends, without waiting for the whole exam to be
    // submitted.
    EXPECT_EVENTUALLY_EQ(saveBodies().size(), 1);
    const core::Json saved = requestOf(saveBodies().value(0));
    EXPECT_EQ(saved["testid"], "LT7");
    EXPECT_EQ(saved["part"], "Listening");
    EXPECT_EQ(saved["answer"], listeningAnswers);
    EXPECT_TRUE(testState().userAnswers.empty()) << "Reading starts without answers";

    // An ordinary Listening test afterwards has every control again.
    window->navigator->popUntil(window->navigator->screens().front());
    // The fields are set by hand, as opening a single test would set them. The exam before it is
    // still unfinished, so this also shows that its rules do not spill over to an ordinary test.
    testState().startNewAttempt();
    testState().testPart = core::TestPart::listening;
    testState().currentTest = {pair().listening};
    auto *page = new screens::TestSectionPage;
    window->navigator->push(page);
    auto *practice = page->findChild<screens::ListeningTopBar *>();
    EXPECT_FALSE(practice->findChild<QToolButton *>(QStringLiteral("playButton"))->isHidden());
    EXPECT_FALSE(practice->findChild<QToolButton *>(QStringLiteral("speedButton"))->isHidden());
    EXPECT_TRUE(practice->findChild<QSlider *>(QStringLiteral("audioSlider"))->isEnabled());
    EXPECT_EQ(page->findChild<QPushButton *>(QStringLiteral("submitButton"))->text(), QStringLiteral("submit"));
}

TEST_F(ExamSitting, ReadingEndsAtZeroWithTheAnswersGiven)
{
    begin();
    goToReading();
    answer(5, 3, 4);
    answer(47, 0, 1);
    const core::Json readingAnswers = testState().userAnswers;
    // 4500 ticks use up the 75 minutes exactly. The clock then shows zero with the page still
    // open, and it is the tick after that which ends the exam.
    clock.advance(4500);
    EXPECT_EQ(bar<screens::ReadingTopBar>()->findChild<QLabel *>(QStringLiteral("clock"))->text(),
              QStringLiteral("00:00:00"));
    EXPECT_EQ(qobject_cast<screens::ExamResultScreen *>(top()), nullptr) << "zero is reached one tick later";
    clock.advance(1);
    auto *result = qobject_cast<screens::ExamResultScreen *>(top());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->findChild<QLabel *>(QStringLiteral("readingTimeUsed"))->text(),
              QStringLiteral("เวลาที่ใช้ 01:15:00 จาก 01:15:00"));

    EXPECT_EVENTUALLY_EQ(saveBodies().size(), 2);
    // Index 1, since goToReading() has already caused Listening's save at index 0.
    const core::Json saved = requestOf(saveBodies().value(1));
    EXPECT_EQ(saved["testid"], "RT7");
    EXPECT_EQ(saved["part"], "Reading");
    EXPECT_EQ(saved["answer"], readingAnswers);
    // "timeUse" in the saved body holds the time left, not the time spent: it is 00:00:00 here
    // although the result screen says 01:15:00 was used.
    EXPECT_EQ(saved["timeUse"], (core::Json{{"userOnTime", "UserOnTimeReading.no"},
                                            {"timeUse", "00:00:00"},
                                            {"expectedTime", "01:15:00"}}));
    // Two right in Reading (5 on its table) and no Listening answer.
    EXPECT_EQ(result->totalLabel()->text(), QStringLiteral("5 / 990"));
}

// Reading runs to a deadline on the time of day: a computer asleep, or a program closed
// and resumed later, gives no extra time.
TEST_F(ExamSitting, ReadingsDeadlineHoldsAcrossASuspendAndAResume)
{
    begin();
    goToReading();
    auto *reading = bar<screens::ReadingTopBar>();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(testState().timeLeft, QStringLiteral("4500")) << "the time fields wait for the first tick";
    clock.advance(10);
    EXPECT_EQ(reading->countdownSeconds(), 4490);
    // jump() moves the time of day without ticking, so the countdown catches up only at the next
    // tick: 4490 - 600 - 1 = 3889.
    clock.jump(10 * 60 * 1000); // ten minutes asleep: no tick came
    clock.advance(1);
    EXPECT_EQ(reading->countdownSeconds(), 3889);
    EXPECT_EQ(testState().timeLeft, QStringLiteral("3889"));
    exam().keepProgress();
    const qint64 deadline = QCoro::waitFor(core::ExamStore::read(kUser)).inProgress->readingDeadline;
    // The deadline is a moment in milliseconds, so the 3889 seconds left are multiplied by 1000
    // and added to the present time.
    EXPECT_EQ(deadline, clock.now() + 3889 * 1000);

    restart();
    // Time passes while no page is open. On resuming, the remainder is worked out from the kept
    // deadline: 3889 - 300 = 3589, with no tick needed.
    clock.jump(5 * 60 * 1000); // five minutes away from the program
    ASSERT_TRUE(resumeFromTheList());
    reading = bar<screens::ReadingTopBar>();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->countdownSeconds(), 3589);
    EXPECT_EQ(testState().timeLeft, QStringLiteral("3589")) << "right after a resume";
    EXPECT_EQ(QCoro::waitFor(core::ExamStore::read(kUser)).inProgress->readingDeadline, deadline)
        << "a resumed sitting keeps the deadline it had";

    // Past the deadline while away: the next tick ends the exam with the answers given.
    restart();
    // An hour is more than the 3589 seconds left, so the deadline is already behind. The countdown
    // stops at 0 instead of going negative, and the page still opens before the next tick ends the
    // exam.
    clock.jump(3600 * 1000);
    ASSERT_TRUE(resumeFromTheList());
    ASSERT_NE(bar<screens::ReadingTopBar>(), nullptr);
    EXPECT_EQ(bar<screens::ReadingTopBar>()->countdownSeconds(), 0);
    clock.advance(1);
    EXPECT_NE(qobject_cast<screens::ExamResultScreen *>(top()), nullptr);
}

// A stream that stops early (a dropped connection) ends as the recording's own end does;
// only the end at its length goes on to Reading, an early one plays on from where it was.
TEST_F(ExamSitting, AnEarlyEndOfTheRecordingPlaysOnAndOnlyItsRealEndGoesToReading)
{
    begin();
    const QString play = QStringLiteral("play http://127.0.0.1:9/lt7.mp3");
    // The length and the position decide what an end means. At 300000 of 600000 ms the recording
    // is only half played, so the page plays the same link again, which makes the second "play"
    // call.
    player()->sendDuration(600000);
    player()->sendPosition(300000);
    player()->sendCompleted();
    ASSERT_NE(bar<screens::ListeningTopBar>(), nullptr) << "a cut-off stream ended Listening";
    EXPECT_EQ(player()->calls.count(play), 2);
    const auto replayed = player()->calls.lastIndexOf(play);
    player()->sendDuration(600000);
    // The seek has to come after the second play and after the length is known again, otherwise
    // the player would start over from the beginning.
    EXPECT_GT(player()->calls.lastIndexOf(QStringLiteral("seek 300000")), replayed);

    // 500 ms short of the length still counts as the real end, so a last position report that
    // comes slightly early does not replay the recording.
    player()->sendPosition(599500);
    player()->sendCompleted();
    EXPECT_EVENTUALLY(bar<screens::ReadingTopBar>() != nullptr);
}

// While a resumed recording has not reached its kept position, keeping the sitting keeps
// that position, not the player's early one.
TEST_F(ExamSitting, AResumedRecordingKeepsItsPositionUntilThePlayerReachesIt)
{
    begin();
    player()->sendDuration(600000);
    player()->sendPosition(125000);
    exam().keepProgress();

    restart();
    ASSERT_TRUE(resumeFromTheList());
    ASSERT_NE(bar<screens::ListeningTopBar>(), nullptr);
    player()->sendPosition(3000); // playing from the start, the seek not landed yet
    answer(9, 1, 2);
    exam().keepProgress();
    // Reads the position back from the store, not from the page. Despite its name, audioRemain
    // holds the position reached: 125000 ms of a 600000 ms recording is kept as 125000. A missing
    // or unreadable value becomes zero, which fails the comparison.
    const auto keptAt = [] {
        const auto book = QCoro::waitFor(core::ExamStore::read(kUser));
        return core::parseDuration(book.inProgress->progress.audioRemain.value_or(QString())).value_or(core::Duration{});
    };
    EXPECT_EQ(keptAt(), std::chrono::milliseconds(125000));
    player()->sendPosition(131000); // past it: the recording goes on
    exam().keepProgress();
    EXPECT_EQ(keptAt(), std::chrono::milliseconds(131000));
}

// "X" asks first, since the exam's time goes on; an exam left and resumed is marked so in
// its result and in the history.
TEST_F(ExamSitting, LeavingAsksFirstAndAResumedExamIsMarked)
{
    begin();
    auto *close = top()->findChild<ui::IconButton *>(QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    pressInDialog(top(), QStringLiteral("สอบต่อ"));
    ASSERT_NE(bar<screens::ListeningTopBar>(), nullptr) << "the sitting closed without the learner's word";
    // Pressing "X" alone does not mark the exam; the mark is stored only once leaving is
    // confirmed. The same close button is used again below because the page stayed open.
    EXPECT_FALSE(QCoro::waitFor(core::ExamStore::read(kUser)).inProgress->leftDuringExam);

    QTest::mouseClick(close, Qt::LeftButton);
    pressInDialog(top(), QStringLiteral("ออกจากการสอบ"));
    EXPECT_EVENTUALLY(bar<screens::ListeningTopBar>() == nullptr);
    EXPECT_TRUE(QCoro::waitFor(core::ExamStore::read(kUser)).inProgress->leftDuringExam);

    // Resumes through the exam state directly, without the list, so the mark is shown to depend on
    // having left and not on the way back in.
    ASSERT_TRUE(exam().resume());
    screens::ExamFlow::openSection(window->navigator);
    goToReading();
    submitExam();
    auto *mark = top()->findChild<QLabel *>(QStringLiteral("examLeftDuring"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), QStringLiteral("มีการออกระหว่างสอบ"));
    // The newest finished exam is at the back. The second exam below is therefore read from there
    // too, and must not inherit the mark of the first.
    EXPECT_TRUE(QCoro::waitFor(core::ExamStore::read(kUser)).finished.back().leftDuringExam);

    // An exam sat in one go carries no mark.
    begin();
    goToReading();
    submitExam();
    EXPECT_EQ(top()->findChild<QLabel *>(QStringLiteral("examLeftDuring")), nullptr);
    EXPECT_FALSE(QCoro::waitFor(core::ExamStore::read(kUser)).finished.back().leftDuringExam);
}

TEST_F(ExamSitting, EachSectionSavesTheBodyItsSingleTestSaves)
{
    begin();
    answer(2, 1, 2);
    answer(40, 3, 1);
    const core::Json listeningAnswers = testState().userAnswers;
    const core::Json listeningScores = testState().userScores;
    goToReading();
    answer(1, 2, 3);
    answer(33, 0, 4);
    const core::Json readingAnswers = testState().userAnswers;
    const core::Json readingScores = testState().userScores;
    // Three ticks leave 01:14:57, the value given by hand to the single Reading test below.
    // Without the same time the two bodies could not be equal.
    clock.advance(3);
    submitExam();
    EXPECT_EVENTUALLY_EQ(saveBodies().size(), 2);
    const QList<QByteArray> examBodies = saveBodies();
    // Drops the exam's two saves, so that the counts and indexes below cover the single tests
    // alone.
    server.clearReceived();

    // The same answers taken as single tests, each opened from its catalogue entry.
    struct Single { core::TestPart section; core::ActualTestTitleDataModel entry; core::Json answers, scores; };
    const Single singles[] = {{core::TestPart::listening, pair().listening, listeningAnswers, listeningScores},
                              {core::TestPart::reading, pair().reading, readingAnswers, readingScores}};
    for (const auto &single : singles) {
        const auto sent = saveBodies().size();
        window->navigator->popUntil(window->navigator->screens().front());
        auto &state = testState();
        state.startNewAttempt();
        state.actionType = core::ActionType::test;
        state.testPart = single.section;
        state.currentTest = {single.entry};
        state.userAnswers = single.answers;
        state.userScores = single.scores;
        if (single.section == core::TestPart::reading) {
            state.userOnTimeReading = core::UserOnTimeReading::yes;
            state.timeUse = QStringLiteral("01:14:57");
        }
        // The test content does not load here, so the id that a fetched test would store is
        // written by hand.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::testId, single.entry.title.value()));
        window->navigator->push(new screens::TestSectionPage);
        // A single test is submitted by the press alone, with no confirmation to answer as in the
        // exam.
        QTest::mouseClick(submitButton(), Qt::LeftButton);
        // Waiting for each save before the next test starts fixes their order, so index 0 is
        // Listening and index 1 is Reading, as in the exam's own bodies.
        EXPECT_EVENTUALLY_EQ(saveBodies().size(), sent + 1); // one save after the other
    }
    EXPECT_EVENTUALLY_EQ(saveBodies().size(), 2);
    ASSERT_EQ(saveBodies().size(), 2);
    EXPECT_EQ(saveBodies()[0], examBodies[0]);
    EXPECT_EQ(saveBodies()[1], examBodies[1]);
}

TEST_F(ExamSitting, AFailedSaveIsKeptOnTheResultAndGoesOnSendNow)
{
    // Set before the exam begins, so that Listening's save, sent on the way to Reading, fails as
    // well as Reading's.
    server.setReply(kSavePath, ScriptedHttpServer::Reply::json("{\"error\":\"down\"}", 500));
    begin();
    answer(1, 1, 2);
    player()->sendCompleted();
    EXPECT_EVENTUALLY(bar<screens::ReadingTopBar>() != nullptr);
    // Question 1 is answered in both sections with different choices, so a record holding the
    // other section's answers would be noticed.
    answer(1, 0, 1);
    const core::Json readingAnswers = testState().userAnswers;
    submitExam();
    auto *result = qobject_cast<screens::ExamResultScreen *>(top());
    ASSERT_NE(result, nullptr);
    // Kept on this computer to go when the server takes them, and said so calmly.
    const QString queued = QStringLiteral("บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้");
    EXPECT_EVENTUALLY_EQ_WITHIN(result->saveLine(core::TestPart::reading)->text(), queued, 10000);
    EXPECT_EVENTUALLY_EQ_WITHIN(result->saveLine(core::TestPart::listening)->text(), queued, 10000);
    EXPECT_FALSE(result->retryButton(core::TestPart::reading)->isHidden());
    EXPECT_EQ(result->retryButton(core::TestPart::reading)->text(), QStringLiteral("ส่งตอนนี้"));
    // Not lost: the finished exam keeps both records to send.
    auto stored = QCoro::waitFor(core::ExamStore::read(kUser));
    ASSERT_EQ(stored.finished.size(), 1u);
    // The attempt holds the answers still to be sent. It is present only while the save is
    // outstanding, so it is checked before it is read.
    ASSERT_TRUE(stored.finished[0].reading.attempt);
    EXPECT_EQ(stored.finished[0].reading.attempt->answers, readingAnswers);

    server.setReply(kSavePath, ScriptedHttpServer::Reply::json("{}"));
    // Forgets the failed tries, so the count below covers only what is sent once the server
    // accepts saves.
    server.clearReceived();
    // One press on Reading's button also sends Listening's waiting record, which is why both retry
    // buttons disappear and two bodies arrive.
    QTest::mouseClick(result->retryButton(core::TestPart::reading), Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ_WITHIN(result->saveLine(core::TestPart::reading)->text(), QStringLiteral("บันทึกคำตอบสำเร็จ"),
                                10000);
    EXPECT_TRUE(result->retryButton(core::TestPart::reading)->isHidden());
    // The writes go in the order they were made: Listening's first, then Reading's.
    EXPECT_EVENTUALLY(result->retryButton(core::TestPart::listening)->isHidden());
    ASSERT_EQ(saveBodies().size(), 2);
    EXPECT_EQ(requestOf(saveBodies()[1])["answer"], readingAnswers);
    EXPECT_EQ(requestOf(saveBodies()[1])["testid"], "RT7");
    stored = QCoro::waitFor(core::ExamStore::read(kUser));
    EXPECT_TRUE(stored.finished[0].reading.saved());
    EXPECT_FALSE(stored.finished[0].reading.attempt) << "a saved record's answers are not kept twice";
    EXPECT_TRUE(stored.finished[0].listening.saved());
}

TEST_F(ExamSitting, EachSectionResumesAfterARestart)
{
    for (const auto section : {core::TestPart::listening, core::TestPart::reading}) {
        SCOPED_TRACE(section == core::TestPart::listening ? "Listening" : "Reading");
        // The second pass uses the same preferences file, where the first pass left an unfinished
        // Listening sitting. begin() has to replace it, or the resume would open Listening again.
        restart();
        begin();
        if (section == core::TestPart::reading) {
            goToReading();
            clock.advance(20);
        } else {
            player()->sendDuration(600000);
            player()->sendPosition(125000);
        }
        answer(7, 1, 2);
        exam().keepProgress(); // what every answer on the page does
        const core::Json answers = testState().userAnswers;

        restart();
        ASSERT_TRUE(resumeFromTheList());
        ASSERT_TRUE(top()->inherits("quintavel::screens::TestSectionPage"));
        EXPECT_EQ(testState().userAnswers, answers);
        EXPECT_EQ(testState().testPart, section);
        if (section == core::TestPart::reading) {
            auto *reading = bar<screens::ReadingTopBar>();
            ASSERT_NE(reading, nullptr);
            // 4500 - 20 = 4480: the fake clock does not move during the restart, so only the ticks
            // before it count.
            EXPECT_EQ(reading->countdownSeconds(), 4480);
            EXPECT_TRUE(reading->timerRunning());
        } else {
            ASSERT_NE(bar<screens::ListeningTopBar>(), nullptr);
            EXPECT_TRUE(player()->calls.contains(QStringLiteral("play http://127.0.0.1:9/lt7.mp3")));
            // The player moves within loaded audio only: the seek follows the length.
            const auto played = player()->calls.indexOf(QStringLiteral("play http://127.0.0.1:9/lt7.mp3"));
            player()->sendDuration(600000);
            EXPECT_GT(player()->calls.lastIndexOf(QStringLiteral("seek 125000")), played);
        }
    }
}

} // namespace
