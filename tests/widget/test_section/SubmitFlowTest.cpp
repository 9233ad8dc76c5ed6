// Taking a Reading test against the dev server: the page loads, answers are given, the
// submit saves the attempt and says so; a failed save can be sent again.
#include "Eventually.h"
#include "DevServerFixture.h"
#include "TestContent.h"

#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/TestPageView.h"
#include "screens/test_section/TestSectionPage.h"
#include "screens/test_section/TestSubmission.h"
#include "state/RecordAnswerProvider.h"
#include "ui/FutureView.h"
#include "state/Outbox.h"
#include "ui/MessageBar.h"

#include <QCoro/QCoroTask>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;

namespace {

// Runs a Reading test from opening to saved record against a local dev server. chooseTest() fills
// the shared state, openAndAnswer() pushes the page, waits for it to load and clicks choices, and
// submit() presses the button. Results are then read from the message bar and, through records(),
// from the server. Tests that need a failing request call setFault() before the page sends it.
const QString kSavePath = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save");

class ReadingSubmit : public ::testing::Test {
protected:
    void SetUp() override
    {
        DevServerProcess::Options options;
        options.contentDir = QStringLiteral(QUINTAVEL_SOURCE_DIR "/tests/unit/devserver/fixtures/content");
        // A failed assertion here keeps the test body from running, so no test goes on without its
        // server.
        ASSERT_TRUE(DevServerFixture::start(server, options));
        // The window member is constructed before SetUp() runs and has already pointed the store
        // at its own temporary file, so the user id is written there.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
    }

    // What the catalogue sets before it opens a fresh Reading test.
    void chooseTest()
    {
        auto &state = testState();
        core::ActualTestTitleDataModel test;
        test.title = QStringLiteral("RT1");
        test.displayTitle = QStringLiteral("Reading Test 1");
        test.rcOrLCID = QStringLiteral("Reading");
        // The link is built from the running server's address, so the server must have been
        // started before this.
        test.detailsLink = server.testLinkBase() + QStringLiteral("/addNewReading/RT1");
        state.currentTest = {test};
        state.testPart = core::TestPart::reading;
        state.selectedPart = QStringLiteral("Reading");
        state.actionType = core::ActionType::test;
        state.testStatus = core::TestStatus::newTest;
        state.userOnTimeReading = core::UserOnTimeReading::notTimer;
        state.timeLeft = state.timeUse = state.expectedTime = QString();
        state.isResume = false;
        // Leaves only the answers given by the test itself, which the exact counts and comparisons
        // rely on.
        state.clearUserAnswer();
    }

    screens::TestSectionPage *openAndAnswer()
    {
        chooseTest();
        auto *page = new screens::TestSectionPage;
        window.navigator->push(page);
        // The pager appears only once the content has loaded. EXPECT is used because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitFor([page] { return page->findChild<screens::TestPageView *>() != nullptr; }, 10000));
        auto lists = page->findChildren<screens::ChoiceListView *>();
        EXPECT_FALSE(lists.isEmpty());
        QTest::mouseClick(lists[0]->box(0), Qt::LeftButton);
        // With two or more questions loaded, the first gets choice A and the second choice D; with
        // one, only A is given.
        if (lists.size() > 1)
            QTest::mouseClick(lists[1]->box(3), Qt::LeftButton);
        return page;
    }

    QList<core::AnswerRecordModel> records()
    {
        state::RecordAnswerProvider reader;
        // Blocks until the request is done while events keep running, so callers get the server's
        // current records as a plain list.
        return QCoro::waitFor(reader.getAnswerFromCloud(QStringLiteral("Reading")));
    }

    QString message() const
    {
        auto *bar = ui::MessageBar::current(window.window());
        // No bar gives an empty string, so the waiting checks can keep asking before any message
        // has appeared.
        return bar ? bar->text() : QString();
    }

    void submit(screens::TestSectionPage *page)
    {
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
    }

    // Declared before the window and therefore destroyed after it: the screens are gone before
    // their server stops.
    DevServerProcess server;
    TestWindow window;
};

TEST_F(ReadingSubmit, SavesTheAttemptAndSaysSo)
{
    auto *page = openAndAnswer();
    // A copy taken before submitting, so the saved record is compared with what was answered and
    // not with whatever the state holds later.
    const core::Json answers = testState().userAnswers;
    ASSERT_EQ(answers.size(), 2u);
    submit(page);

    // The score screen is recognised by its meta-object name. Converting to std::string compares
    // the characters, not two pointers.
    EXPECT_EQ(window.navigator->top()->metaObject()->className(), std::string("quintavel::screens::ScoreAfterTest"));
    EXPECT_EQ(testState().testStatus, core::TestStatus::justFinished);
    EXPECT_TRUE(page->findChild<QPushButton *>(QStringLiteral("submitButton"))->isHidden());
    // The save finishes after the score screen is up, so the records are read only once this
    // message, "answers saved", has appeared.
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกคำตอบสำเร็จ"), 10000);

    const auto saved = records();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].lisofanswer, answers);
    EXPECT_EQ(saved[0].timeUse.userOnTime, QStringLiteral("UserOnTimeReading.notTimer"));
    EXPECT_EQ(saved[0].timeUse.expectedTime, QStringLiteral("01:15:00"));
}

TEST_F(ReadingSubmit, AFailedSaveIsKeptAndGoesAtOnceOnSendNow)
{
    // The fault is used up by one request, so the first save fails and the one sent from the
    // message bar gets through.
    ASSERT_TRUE(server.setFault(kSavePath, QStringLiteral("status:500"), 1));
    auto *page = openAndAnswer();
    const core::Json answers = testState().userAnswers;
    submit(page);
    // Not a failure to the learner: kept on this computer, to go when it can.
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้"), 10000);
    EXPECT_TRUE(records().isEmpty());

    // The learner goes on reviewing; the attempt that goes is the one submitted.
    testState().clearUserAnswer();
    auto *sendNow = ui::MessageBar::current(window.window())->actionButton();
    ASSERT_NE(sendNow, nullptr);
    EXPECT_EQ(sendNow->text(), QStringLiteral("ส่งตอนนี้"));
    QTest::mouseClick(sendNow, Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกคำตอบสำเร็จ"), 10000);
    const auto saved = records();
    ASSERT_EQ(saved.size(), 1);
    // The state was cleared before sending, so a match shows that the kept attempt carries its own
    // answers.
    EXPECT_EQ(saved[0].lisofanswer, answers);
}

TEST_F(ReadingSubmit, ASaveTheServerRefusesSaysSoAndStaysUntilDismissed)
{
    ASSERT_TRUE(server.setFault(kSavePath, QStringLiteral("status:400"), 1));
    submit(openAndAnswer());
    EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกคำตอบไม่สำเร็จ"), 10000);
    ASSERT_EQ(state::outbox().pendingCount(), 1);
    // Unlike after status 500, the entry is marked refused and the message says the save failed,
    // with no promise to send it later.
    EXPECT_TRUE(state::outbox().pending().front().refused);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(ReadingSubmit, AFailedLoadShowsTheErrorViewOrNoPages)
{
    ASSERT_TRUE(server.setFault(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"),
                                QStringLiteral("status:500")));
    // openAndAnswer() is no use here: it clicks the first choice list, and a failed load has none.
    chooseTest();
    auto *page = new screens::TestSectionPage;
    window.navigator->push(page);
    auto *loader = page->findChild<ui::FutureView *>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EVENTUALLY_WITHIN(loader->state() != ui::FutureView::State::Waiting, 10000);
    // The fetch swallows its failure: a pager without pages.
    auto *view = page->findChild<screens::TestPageView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pageCount(), 0);
}

} // namespace
