// A section of a test taken as a quiz, without the dev server: the clip or countdown its
// page gets, what its submit sends from either top bar, the grid's columns, and the error
// view of a test with a section without questions.
#include "DialogActions.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "FakeTicker.h"
#include "PayloadEncryptor.h"
#include "ScriptedHttpServer.h"
#include "TestContent.h"
#include "TestEnvironment.h"
#include "TestSettings.h"

#include "core/Settings.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/quiz_from_test/GetTestDataFuture.h"
#include "screens/quiz_from_test/QuizFromTestCollectionView.h"
#include "screens/quiz_from_test/QuizFromTestScreen.h"
#include "screens/quiz_from_test/QuizFromTestSection.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingTopBar.h"
#include "ui/CardButton.h"
#include "ui/CardGrid.h"
#include "ui/MessageBar.h"
#include "ui/ModalOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using core::Json;
using Reply = ScriptedHttpServer::Reply;

namespace {

// The same path sets the scripted reply and picks out the save requests, which are matched on the
// whole path.
const QByteArray kSavePath = "/v2/test-and-quiz/user/answer-and-score/save-quiz-from-test";

// Section pages are built straight from made-up sections and pushed on a small window, so no
// content has to be fetched. The fake factory is published for the length of each test.
class SectionPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), &audio);
        auto &state = testState();
        // These are the values a section has when it is about to be taken; the page reads its mode
        // from this shared state, not from arguments.
        state.actionType = core::ActionType::quizFromTest;
        state.testStatus = core::TestStatus::newTest;
    }
    void TearDown() override
    {
        TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), nullptr);
    }

    // The part must be set before the page is built: the constructor is given only the sections,
    // and the part decides whether the page gets a Listening or a Reading top bar. The navigator
    // shows the page; the pointer is returned for the test to work on.
    screens::QuizFromTestSection *open(core::TestPart part, std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections)
    {
        testState().testPart = part;
        auto *page = new screens::QuizFromTestSection(std::move(sections));
        window.navigator->push(page);
        return page;
    }

    TestWindow window;
    FakeAudioPlayerFactory audio;
};

// Which clip plays depends on the number of questions: three take the first question's own clip,
// four and six take the section's. When a larger section has no clip nothing plays, and the
// question's clip does not step in.
TEST_F(SectionPage, AListeningSectionPlaysItsOwnClip)
{
    // Both addresses are given, so what was played shows which of the two was chosen.
    const Json clips{{"questionAudio", "http://media.test/q.mp3"}, {"quizFromTestAudio", "http://media.test/set.mp3"}};
    struct Case {
        const char *name;
        int questions;
        Json overrides;
        QStringList played;
    };
    const std::vector<Case> cases{
        {"three questions: the first question's clip", 3, clips, {"play http://media.test/q.mp3"}},
        {"four questions: the clip of the whole section", 4, clips, {"play http://media.test/set.mp3"}},
        {"six questions: the clip of the whole section", 6, clips, {"play http://media.test/set.mp3"}},
        {"six questions, no section clip: nothing", 6, {{"questionAudio", "http://media.test/q.mp3"}, {"quizFromTestAudio", nullptr}}, {}},
        {"six questions, section clip nil: nothing", 6, {{"questionAudio", "http://media.test/q.mp3"}, {"quizFromTestAudio", "nil"}}, {}},
    };
    for (const auto &c : cases) {
        // One number in the list makes one section with that many questions.
        auto *page = open(core::TestPart::listening, makeSections({c.questions}, c.overrides));
        ASSERT_NE(qobject_cast<screens::ListeningTopBar *>(page->topBar()), nullptr) << c.name;
        QTest::mouseClick(page->topBar()->findChild<QToolButton *>(QStringLiteral("playButton")), Qt::LeftButton);
        pressInDialog(page, QStringLiteral("เริ่มทำข้อสอบ"));
        // The player made last is taken as this page's, so calls of earlier cases are not counted.
        ASSERT_NE(audio.last(), nullptr);
        EXPECT_EQ(audio.last()->calls.filter(QStringLiteral("play")), c.played) << c.name;
        // Closing must lead back to the home page, from which the next case starts.
        QTest::mouseClick(page->topBar()->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        ASSERT_EQ(window.navigator->top()->objectName(), QStringLiteral("home")) << c.name;
    }
}

TEST_F(SectionPage, AReadingSectionGetsFortySecondsAQuestion)
{
    // The clock is the number of questions times forty seconds: 10 give 400 seconds, or 00:06:40,
    // and 30 give 1200, or 00:20:00.
    for (const auto &[questions, clock] : std::vector<std::pair<int, QString>>{{10, "00:06:40"}, {1, "00:00:40"}, {30, "00:20:00"}}) {
        auto *page = open(core::TestPart::reading, makeSections({questions}));
        auto *bar = qobject_cast<screens::ReadingTopBar *>(page->topBar());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->countdownSeconds(), 40 * questions);
        EXPECT_EQ(bar->findChild<QLabel *>(QStringLiteral("clock"))->text(), clock);
        window.navigator->pop();
    }
}

// What the submit of a section sends, byte for byte, from either top bar.
class SectionSubmit : public SectionPage {
protected:
    void SetUp() override
    {
        // The base set-up comes first and publishes the player; this one then adds the server, the
        // stored ids that the request carries, and clean answers and times.
        SectionPage::SetUp();
        TestSettings::install(server.address());
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("U1234567")));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::testId, QStringLiteral("T-42")));
        auto &state = testState();
        // The answers and times live in shared state, and neither set-up resets the providers, so
        // leftovers of an earlier test would otherwise end up in the bytes compared below.
        state.clearUserAnswer();
        state.userOnTimeReading = core::UserOnTimeReading::notTimer;
        state.timeLeft = state.timeUse = state.expectedTime = QString();
        // Submitting sends this title as it stands, so it is set to fit the two-question sections
        // of these tests.
        state.quizTitle = QStringLiteral("Question 1 - Question 2");
    }

    // Answers question 1 right (B) and question 2 wrong (A), then submits.
    QByteArray answerAndSubmit(screens::QuizFromTestSection *page)
    {
        const auto lists = page->findChildren<screens::ChoiceListView *>();
        // The function returns a value, so it cannot use ASSERT; the check is repeated as an if,
        // because lists[1] would be out of range with fewer than two lists.
        EXPECT_EQ(lists.size(), 2);
        if (lists.size() != 2)
            return {};
        // Boxes count from 0 but the request counts from 1, so box(1), choice B, is sent as
        // choiceIndex 2 and box(0) as 1.
        QTest::mouseClick(lists[0]->box(1), Qt::LeftButton);
        QTest::mouseClick(lists[1]->box(0), Qt::LeftButton);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
        EXPECT_EVENTUALLY_WITHIN(!saves().isEmpty(), 10000);
        // value(0) gives an empty body when no save arrived in time, so the caller's comparison
        // fails without reading past the end.
        return saves().value(0);
    }

    // The bodies of the save requests received so far.
    QList<QByteArray> saves() const
    {
        // Other requests the page may make are passed over, so the count and order are those of
        // the saves alone.
        QList<QByteArray> bodies;
        for (const auto &request : server.received())
            if (request.path == kSavePath)
                bodies << request.body;
        return bodies;
    }

    ScriptedHttpServer server;
};

// The fragment ends in a comma because each test adds its own "timeUse" map after it. Bodies are
// compared as bytes, so the order of the keys and the lack of spaces are part of what is checked.
const char *const kAnswersAndScores =
    R"("answer":[{"title":"Question 1","choiceIndex":2},{"title":"Question 2","choiceIndex":1}],)"
    R"("score":[{"title":"Question 1","score":1},{"title":"Question 2","score":0}],)"
    R"("quizTitle":"Question 1 - Question 2",)";

TEST_F(SectionSubmit, ReadingSendsTheKeyAndTheClock)
{
    // The fake clock has to exist before the page, so that the page's countdown runs on tickers
    // the test can fire by hand.
    FakeClock clock;
    auto *page = open(core::TestPart::reading, makeSections({2}));
    QTest::mouseClick(page->topBar()->findChild<QToolButton *>(QStringLiteral("clockButton")), Qt::LeftButton);
    pressInDialog(page, QStringLiteral("เริ่มทำข้อสอบ"));
    ASSERT_EQ(clock.running().size(), 1);
    // Each firing is one second. Two questions start at 80 seconds, so two firings leave 78, which
    // is sent as 00:01:18: "timeUse" carries the time left on the clock, not the two seconds
    // spent.
    clock.running().first()->fire();
    clock.running().first()->fire();

    EXPECT_EQ(answerAndSubmit(page),
              QByteArray(R"({"request":{"testid":"T-42","id":"U1234567",)") + kAnswersAndScores
                  + R"("timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:01:18","expectedTime":""}}})");
}

// Listening has no countdown, so the time map goes out with the untimed values from the set-up,
// but with the same keys as for Reading.
TEST_F(SectionSubmit, ListeningSendsTheSameTimeMap)
{
    auto *page = open(core::TestPart::listening, makeSections({2}));
    EXPECT_EQ(answerAndSubmit(page),
              QByteArray(R"({"request":{"testid":"T-42","id":"U1234567",)") + kAnswersAndScores
                  + R"("timeUse":{"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":""}}})");
}

TEST_F(SectionSubmit, AFailedSaveIsKeptAndGoesAtOnceOnSendNow)
{
    // The status 500 makes the save fail although the server did answer.
    server.setReply(kSavePath, Reply::json("{}", 500));
    auto *page = open(core::TestPart::listening, makeSections({2}));
    const QByteArray sent = answerAndSubmit(page);
    // Gives an empty text while no bar is shown, so the polls below never read through a null
    // pointer.
    auto message = [this] {
        auto *bar = ui::MessageBar::current(window.window());
        return bar ? bar->text() : QString();
    };
    // The text says that the answers are kept on the device and will be sent once there is a
    // connection.
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้"), 10000);

    // The learner goes on reviewing; the attempt that goes is the one submitted.
    testState().clearUserAnswer();
    // The server must start accepting saves before the button is pressed, or the second attempt
    // would fail as well.
    server.setReply(kSavePath, Reply::json("{}"));
    auto *sendNow = ui::MessageBar::current(window.window())->actionButton();
    ASSERT_NE(sendNow, nullptr);
    QTest::mouseClick(sendNow, Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกคำตอบสำเร็จ"), 10000);
    // Two saves in all: the refused one and the one sent again. Equal bytes, although the answers
    // were cleared in between, show that the body was fixed at submission and not built again from
    // the shared state.
    ASSERT_EQ(saves().size(), 2);
    EXPECT_EQ(saves().last(), sent);
}

// The widths 600 and 599 stand on either side of the change from three columns to two; the outer
// ones show that the number holds further away.
TEST(QuizFromTestGrid, ThreeColumnsFromAWindowOf600PixelsTwoBelow)
{
    for (const auto &[width, columns] : std::vector<std::pair<int, int>>{{1280, 3}, {600, 3}, {599, 2}, {400, 2}}) {
        TestWindow window(QSize(width, 600));
        // Question numbers run on through the sections: after three sections of three, the fourth
        // covers 3 * 3 + 1 = 10 to 12, the range its card must name.
        auto *view = new screens::QuizFromTestCollectionView(makeSections({3, 3, 3, 3}), {}, false);
        window.navigator->push(view);
        // Running the event loop for a moment lets the pending layout happen before the columns
        // are counted.
        QTest::qWait(100);
        auto *grid = view->findChild<ui::CardGrid *>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->columnCount(), columns) << width;
        const auto cards = view->findChildren<ui::CardButton *>();
        ASSERT_EQ(cards.size(), 4);
        EXPECT_EQ(cards[3]->accessibleName(), QStringLiteral("Quiz Question 10 - Question 12"));
        // One and a half times as wide as high, unless the text needs more height.
        auto ratio = [&] { return double(cards[0]->width()) / cards[0]->height(); };
        // The cards may reach their shape only after some layout passes, so the ratio is polled
        // first; the check after it names the window width if it is still off. The cast to double
        // prevents a whole-number division.
        EXPECT_EVENTUALLY_WITHIN(std::abs(ratio() - 1.5) < 0.05, 2000);
        EXPECT_NEAR(ratio(), 1.5, 0.05) << width;
    }
}

TEST(QuizFromTestGrid, ATestWithASectionWithoutQuestionsShowsTheErrorView)
{
    ScriptedHttpServer server;
    TestSettings::install(server.address());
    TestWindow window;
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("U1234567")));
    // The section is complete except that its list of questions is empty, which leaves no first
    // and last question to name it by.
    Json section{{"quizContentID", "RT7"}, {"audioLinkNoDirection", "nil"}, {"quizDetails", Json::array()}};
    PayloadEncryptor encryptor(core::Settings::current().payloadKeys.reading);
    server.setReply("/v2/test-and-quiz/test/reading-test/get-reading-test",
                    Reply::json(encryptor.listBody(std::vector<Json>{section})));
    // The records request gets a valid empty list, so the error has to come from the section and
    // not from this reply.
    server.setReply("/v2/test-and-quiz/user/answer-and-score/get-all-quiz-from-test", Reply::json("[]"));

    core::ActualTestTitleDataModel entry;
    entry.title = QStringLiteral("RT7");
    // The link ends in the id of the test, the same one the section carries.
    entry.detailsLink = core::Settings::current().testLinkBase + QStringLiteral("/addNewReading/RT7");
    testState().testPart = core::TestPart::reading;
    auto *screen = new screens::QuizFromTestScreen(entry, false);
    window.navigator->push(screen);
    EXPECT_EVENTUALLY_WITHIN(screen->content()->state() == ui::FutureView::State::Error, 10000);
    auto *text = screen->findChild<QLabel *>(QStringLiteral("errorText"));
    ASSERT_NE(text, nullptr);
    // Only the start of the text is compared, which leaves the wording of the cause free to
    // change.
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Error: "))) << text->text().toStdString();
}

} // namespace
