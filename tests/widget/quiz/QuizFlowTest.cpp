// A learner in the quiz area against the real dev server: a part, a quiz taken and
// submitted, the list without it, its finished card, its recorded answers, its deletion.
#include "AppState.h"
#include "DevServerFixture.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/quiz/FinishQuizScreen.h"
#include "screens/quiz/QuizSectionPage.h"
#include "screens/quiz/QuizSelectPartScreen.h"
#include "screens/quiz/QuizTitleCollectionView.h"
#include "screens/quiz/QuizTitleList.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingTopBar.h"
#include "screens/test_section/TestPageView.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/FutureView.h"
#include "ui/HomeCollectionView.h"
#include "ui/MessageBar.h"
#include "ui/ModalOverlay.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using quintavel::testing::testState;

namespace {

// Gives an empty list for a null grid, so a caller can poll while the list still shows its
// spinner. Each card must have a "cardTitle" label, which is read without a check.
QStringList cardTitles(const screens::QuizCardGrid *grid)
{
    QStringList titles;
    if (!grid)
        return titles;
    for (auto *card : grid->cards())
        titles << card->findChild<QLabel *>(QStringLiteral("cardTitle"))->text();
    return titles;
}

// Fixture for whole journeys through the quiz screens. One server process serves the suite, while
// the provider state, the learner, the audio player and the host window are new for each test. The
// helpers click real widgets and wait by running the event loop.
class QuizFlow : public ::testing::Test {
protected:
    // Starts the server once for the suite, so what one test stores on it, or any fault it sets,
    // is still there for the next.
    static void SetUpTestSuite()
    {
        server = new support::DevServerProcess;
        ASSERT_TRUE(support::DevServerFixture::start(*server));
    }
    static void TearDownTestSuite() { delete server; }

    void SetUp() override
    {
        // Clears what the test before left in the state that testState() reads.
        state::Providers::reset();
        support::TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), &audio);
        // Each test signs in a learner of its own, so records of one do not show in another.
        const QString learner = QStringLiteral("quiz-learner-") + QString::fromLatin1(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).left(20);
        // Only the first 20 characters of the test's name go into the learner's id. A new test
        // whose name begins with the same 20 characters as another would share that learner's
        // records.
        ASSERT_TRUE(support::DevServerFixture::signIn(learner, QStringLiteral("Somchai")));
    }
    void TearDown() override
    {
        // The published pointer is to a member of this fixture, which is about to be destroyed, so
        // it is withdrawn first.
        support::TestEnvironment::services().publish(QString::fromLatin1(api::services::kAudioPlayer), nullptr);
    }

    // Polls for up to ten seconds until the top screen casts to T. A timeout records a failure
    // that does not stop the test and returns null, so callers check the pointer before using it.
    // The message names the class that was on top instead.
    template <typename T>
    T *waitForTop()
    {
        T *found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (found = qobject_cast<T *>(host->navigator()->top())) != nullptr; },
                                    10000))
            << "top is " << host->navigator()->top()->metaObject()->className();
        return found;
    }

    // Matches on the object name because several overlays can be open. If more than one has the
    // name, the last found is returned, and a timeout gives null after recording a failure.
    ui::ModalOverlay *waitForDialog(const QString &objectName)
    {
        ui::ModalOverlay *found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
                    if (overlay->objectName() == objectName)
                        found = overlay;
                return found != nullptr;
            },
            10000))
            << objectName.toStdString();
        return found;
    }

    // Presses `action` in `dialog` and, unless it opens another dialog, waits for none to show.
    void press(ui::ModalOverlay *dialog, const QString &action, bool opensAnother = false)
    {
        // A fatal assertion in a helper ends only the helper, not the test that called it. The
        // null check here lets the result of waitForDialog be passed straight in.
        ASSERT_NE(dialog, nullptr);
        QPushButton *button = nullptr;
        for (auto *candidate : dialog->findChildren<QPushButton *>())
            if (candidate->text() == action)
                button = candidate;
        ASSERT_NE(button, nullptr) << action.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // When another dialog follows, the set of open overlays need not become empty, so waiting
        // for that could time out.
        if (opensAnother)
            return;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui::ModalOverlay::openOverlays(host->window()).isEmpty(); }, 5000));
    }

    // From the part chooser to the list of one part, its quizzes loaded.
    screens::QuizTitleList *openPart(const QString &label)
    {
        // Pushes a new chooser, checks that it has set the action type, and clicks the card with
        // the given label. The label must be one of the seven listed below.
        auto *chooser = static_cast<screens::QuizSelectPartScreen *>(host->push(new screens::QuizSelectPartScreen));
        EXPECT_EQ(testState().actionType, core::ActionType::normalQuiz);
        auto cards = chooser->findChildren<ui::EntryCard *>();
        QStringList labels;
        for (auto *card : cards)
            labels << card->text();
        EXPECT_EQ(labels, (QStringList{"Part 1", "Part 2", "Part 3", "Part 4", "Part 5", "Part 6", "Part 7"}));
        // Labels and cards were gathered in the same order, so the index of one serves the other:
        // "Part 5" is at 4. An unlisted label gives -1, for which value() returns null.
        QTest::mouseClick(cards.value(int(labels.indexOf(label))), Qt::LeftButton);
        auto *list = waitForTop<screens::QuizTitleList>();
        if (list)
            waitForGrid(list);
        return list;
    }

    // The grid the list shows now, if it shows one (not its spinner or error).
    static screens::QuizTitleCollectionView *shownGrid(screens::QuizTitleList *list)
    {
        // Looked up afresh on each call, since the loader shows different widgets as a read goes
        // on. The cast gives null for whichever of them is not the grid.
        auto *loader = list->findChild<ui::FutureView *>(QStringLiteral("quizTitleLoader"));
        return loader ? qobject_cast<screens::QuizTitleCollectionView *>(loader->current()) : nullptr;
    }

    // Returns the grid shown at that moment. Ask again after the list has read the part anew
    // instead of keeping the pointer.
    screens::QuizTitleCollectionView *waitForGrid(screens::QuizTitleList *list)
    {
        screens::QuizTitleCollectionView *grid = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (grid = shownGrid(list)) != nullptr; }, 10000));
        return grid;
    }

    // Does not wait, and is empty while no grid shows. Use it inside a polling check when the list
    // may be reading.
    QStringList listed(screens::QuizTitleList *list) { return cardTitles(shownGrid(list)); }

    // Opens the quiz of `card` in the list in the given way, and waits for its pages.
    screens::QuizSectionPage *openQuiz(screens::QuizTitleList *list, int card, const QString &how)
    {
        // The card is a zero-based position among the quizzes now listed, not a quiz number. Once
        // Quiz 1 has left the list, position 0 is Quiz 2.
        QTest::mouseClick(waitForGrid(list)->cards().value(card), Qt::LeftButton);
        auto *dialog = waitForDialog(QStringLiteral("customDialog"));
        const QStringList actions{QStringLiteral("ทำควิซ"), QStringLiteral("ดูเฉลย"), QStringLiteral("ยกเลิก")};
        QStringList shown;
        for (auto *button : dialog->findChildren<QPushButton *>())
            shown << button->text();
        EXPECT_EQ(shown, actions);
        press(dialog, how);
        auto *page = waitForTop<screens::QuizSectionPage>();
        if (page) {
            // The page reaches the top before its content has come. The first TestPageView marks
            // the point from which its questions can be searched.
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->findChild<screens::TestPageView *>() != nullptr; }, 10000));
        }
        return page;
    }

    // Chooses the key of the first question and a wrong choice for the second.
    void answerTwo(screens::QuizSectionPage *page)
    {
        auto lists = page->findChildren<screens::ChoiceListView *>();
        // Two clicks follow on the first and second lists found, so both must exist. The box at
        // index 3 also needs the second question to have at least four choices.
        ASSERT_GE(lists.size(), 2);
        QTest::mouseClick(lists[0]->box(0), Qt::LeftButton);
        QTest::mouseClick(lists[1]->box(3), Qt::LeftButton);
        // Shows that both clicks were taken as answers, and that they count as two questions.
        ASSERT_EQ(testState().userAnswers.size(), 2u);
    }

    void submitAndClose(screens::QuizSectionPage *page)
    {
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
        // Waiting for the success message before going on matters: callers read the record back
        // from the server next.
        EXPECT_EVENTUALLY_EQ_WITHIN(message(), QStringLiteral("บันทึกคำตอบสำเร็จ"), 10000);
        // The score screen over the page gives way to the review; the bar's close leaves it.
        QTest::mouseClick(host->navigator()->top()->findChild<QPushButton *>(QStringLiteral("showAnswersButton")),
                          Qt::LeftButton);
        // The very same page object must come back to the top, so the review happens in place and
        // not on a new page.
        ASSERT_EQ(waitForTop<screens::QuizSectionPage>(), page);
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    }

    QString message() const
    {
        auto *bar = ui::MessageBar::current(host->window());
        return bar ? bar->text() : QString();
    }

    QList<core::FinishQuizModel> finishedOnServer(const QString &part)
    {
        // Uses a provider of its own, so the result is read anew and not taken from the one behind
        // testState(). The wait runs the event loop until the read has finished.
        state::RecordAnswerProvider reader;
        return QCoro::waitFor(reader.getQuizAnswerFromCloud(part));
    }

    // Empty when no test id has been stored, which is distinct from a stored empty text.
    static std::optional<QString> storedTestId()
    {
        return QCoro::waitFor(core::PreferencesStore::getString(core::PrefKeys::testId));
    }

    inline static support::DevServerProcess *server = nullptr;
    // Declared before the host because members are destroyed in reverse order: the window and its
    // screens go first, while the audio factory still exists.
    support::FakeAudioPlayerFactory audio;
    // Held by pointer so that a test can replace it with a window of another size.
    std::unique_ptr<support::ScreenHost> host = std::make_unique<support::ScreenHost>();
};

// Follows one record through its whole life. Each step relies on the one before: the submit
// creates the record, the finished card and the review read it, and the deletion brings the quiz
// back.
TEST_F(QuizFlow, AReadingQuizIsTakenLeavesTheListIsReviewedAndDeleted)
{
    auto *list = openPart(QStringLiteral("Part 5"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(testState().selectedPart, QStringLiteral("Part 5"));
    EXPECT_EQ(testState().quizPart, QStringLiteral("Part 5"));
    EXPECT_EQ(testState().testPart, core::TestPart::reading);
    EXPECT_EQ(cardTitles(waitForGrid(list)), (QStringList{"Quiz 1", "Quiz 2", "Quiz 3"}));
    EXPECT_EQ(waitForGrid(list)->columnCount(), 3);
    host->screenshot(QStringLiteral("quiz-grid-reading"));

    // Taking Quiz 1: the Reading bar with 40 seconds for each of its questions.
    auto *page = openQuiz(list, 0, QStringLiteral("ทำควิซ"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testState().testStatus, core::TestStatus::newTest);
    // Opening the first card stores the quiz's full id, with the part in front and a two-digit
    // number.
    EXPECT_EQ(storedTestId(), QStringLiteral("RCPart5Quiz01"));
    auto *bar = page->findChild<screens::ReadingTopBar *>();
    ASSERT_NE(bar, nullptr);
    const int questions = int(page->findChildren<screens::ChoiceListView *>().size());
    EXPECT_EQ(questions, 10);
    // Ten questions at 40 seconds each make 400 seconds.
    EXPECT_EQ(bar->countdownSeconds(), 40 * questions);
    EXPECT_EQ(page->findChild<screens::ListeningTopBar *>(), nullptr);
    answerTwo(page);
    // Kept before submitting, because the screens opened later work on the same shared state. The
    // copy is compared with the record on the server and with the answers shown in the review.
    const core::Json answers = testState().userAnswers;
    // With no total the value is -1, which no card can show as a count, so the comparison further
    // down would fail.
    const int right = testState().calculateTotalCorrect(testState().userScores).value_or(-1);
    host->screenshot(QStringLiteral("quiz-page-reading"));
    submitAndClose(page);

    // The finished quiz is a record of the part and has left the list.
    const auto saved = finishedOnServer(QStringLiteral("Part 5"));
    // Stops the test on any other count, as the lines below index the first record.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].id, QStringLiteral("RCPart5Quiz01"));
    ASSERT_EQ(saved[0].data.timestamp.size(), 1u);
    EXPECT_EQ(saved[0].data.timestamp[0].lisofanswer, answers);
    EXPECT_EQ(saved[0].data.timestamp[0].timeUse.userOnTime, QStringLiteral("UserOnTimeReading.notTimer"));
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);
    // Polled, since the list may still be showing its earlier content or its spinner when it
    // returns to the top.
    EXPECT_EVENTUALLY_EQ_WITHIN(listed(list), (QStringList{"Quiz 2", "Quiz 3"}), 10000);
    EXPECT_EQ(storedTestId(), QStringLiteral("RCPart5Quiz01"));

    // The flag: the finished quiz with its number and the number right.
    QTest::mouseClick(list->findChild<QToolButton *>(QStringLiteral("finishedQuizzes")), Qt::LeftButton);
    auto *finished = waitForTop<screens::FinishQuizScreen>();
    ASSERT_NE(finished, nullptr);
    auto *grid = finished->findChild<screens::QuizCardGrid *>();
    ASSERT_EQ(grid->cards().size(), 1);
    // The finished card takes its number from the id, so it keeps the leading zero, while the card
    // in the list reads "Quiz 1".
    EXPECT_EQ(grid->cards()[0]->accessibleName(), QStringLiteral("Quiz 01 จำนวนข้อถูก ") + QString::number(right));
    host->screenshot(QStringLiteral("quiz-finished"));

    // Its recorded answers, on the quiz page in review.
    QTest::mouseClick(grid->cards()[0], Qt::LeftButton);
    auto *dialog = waitForDialog(QStringLiteral("customDialog"));
    host->screenshot(QStringLiteral("quiz-finished-dialog"));
    press(dialog, QStringLiteral("ดูบันทึกคำตอบ"));
    auto *review = waitForTop<screens::QuizSectionPage>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(host->navigator()->screens().size(), 4); // home, chooser, list, page: the finished screen closed
    EXPECT_EQ(testState().testStatus, core::TestStatus::onlySeeAnswer);
    // The answers in the shared state must equal those given when the quiz was taken, after their
    // trip through the server.
    EXPECT_EQ(testState().userAnswers, answers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return review->findChild<screens::TestPageView *>() != nullptr; }, 10000));
    QTest::mouseClick(review->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);

    // Deleting the record puts the quiz back in the list.
    QTest::mouseClick(list->findChild<QToolButton *>(QStringLiteral("finishedQuizzes")), Qt::LeftButton);
    finished = waitForTop<screens::FinishQuizScreen>();
    QTest::mouseClick(finished->findChild<screens::QuizCardGrid *>()->cards().value(0), Qt::LeftButton);
    // The last argument says that a confirmation follows, so the helper does not wait for the
    // dialogs to be gone.
    press(waitForDialog(QStringLiteral("customDialog")), QStringLiteral("ลบบันทึก"), true);
    // The confirmation replaces the record dialog: its message tells them apart.
    ui::ModalOverlay *confirmation = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
                for (auto *label : overlay->findChildren<QLabel *>())
                    if (label->text() == QStringLiteral("ต้องการลบบันทึกใช่หรือไม่"))
                        confirmation = overlay;
            return confirmation != nullptr;
        },
        10000));
    host->screenshot(QStringLiteral("quiz-delete-confirmation"));
    press(confirmation, QStringLiteral("ลบบันทึก"));
    // Nothing here pops the finished screen: confirming the deletion has to close it and uncover
    // the list.
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);
    EXPECT_EVENTUALLY_EQ_WITHIN(listed(list), (QStringList{"Quiz 1", "Quiz 2", "Quiz 3"}), 10000);
    EXPECT_TRUE(finishedOnServer(QStringLiteral("Part5")).isEmpty());
}

// The flag pressed while the list reads the part again: the finished quizzes show once
// that read has come, and a read that failed says so rather than "none yet".
TEST_F(QuizFlow, TheFinishedQuizzesFollowTheListsRead)
{
    auto *list = openPart(QStringLiteral("Part 6"));
    ASSERT_NE(list, nullptr);
    auto *page = openQuiz(list, 0, QStringLiteral("ทำควิซ"));
    ASSERT_NE(page, nullptr);
    // One quiz is finished first so that there is a record to find. The two remaining cards below
    // show that the list has taken notice of it.
    answerTwo(page);
    submitAndClose(page);
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);
    EXPECT_EVENTUALLY_EQ_WITHIN(listed(list).size(), 2, 10000);

    // The request for the part's records, whose reply the two faults below change.
    const QString finishedPath = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get-all");
    auto *loader = list->findChild<ui::FutureView *>(QStringLiteral("quizTitleLoader"));
    // Starts a new read and presses the flag only after the loader is seen waiting. Pressed
    // earlier, the finished screen could open on the result of the read before.
    const auto pressFlagWhileReading = [&]() -> screens::FinishQuizScreen * {
        testState().notifyListeners(); // the list reads the part again
        EXPECT_TRUE(QTest::qWaitFor([&] { return loader->state() == ui::FutureView::State::Waiting; }, 5000));
        QTest::mouseClick(list->findChild<QToolButton *>(QStringLiteral("finishedQuizzes")), Qt::LeftButton);
        return waitForTop<screens::FinishQuizScreen>();
    };

    // Set before the read starts, so the finished screen is opened while the records are still on
    // their way.
    ASSERT_TRUE(server->setFault(finishedPath, QStringLiteral("slow")));
    auto *finished = pressFlagWhileReading();
    ASSERT_NE(finished, nullptr);
    EXPECT_EVENTUALLY_WITHIN(finished->findChildren<ui::CardButton *>(QStringLiteral("finishedQuizCard")).size() == 1,
                             15000);
    host->navigator()->pop();
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);
    // Lets the slow read end before the next fault is set, so that the failure belongs to the read
    // started after it.
    EXPECT_EVENTUALLY_WITHIN(loader->state() == ui::FutureView::State::Content, 15000);

    ASSERT_TRUE(server->setFault(finishedPath, QStringLiteral("status:500")));
    finished = pressFlagWhileReading();
    ASSERT_NE(finished, nullptr);
    EXPECT_EVENTUALLY_WITHIN(finished->findChild<QLabel *>(QStringLiteral("loadFailed")) != nullptr, 10000);
    auto *none = finished->findChild<QLabel *>(QStringLiteral("emptyGrid"));
    // After a failed read the line for an empty grid may be missing or hidden, but must not be
    // seen beside the error.
    EXPECT_TRUE(none == nullptr || !none->isVisible());
    host->screenshot(QStringLiteral("quiz-finished-failed"));
    // The server is shared by the suite, so a fault left in place would reach the tests that
    // follow.
    ASSERT_TRUE(server->clearFaults());
}

TEST_F(QuizFlow, AListeningQuizPlaysItsRecordingAndIsSavedUnderItsPart)
{
    auto *list = openPart(QStringLiteral("Part 4"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(testState().testPart, core::TestPart::listening);
    // Position 1 is the second card, Quiz 2, whose id is checked below.
    auto *page = openQuiz(list, 1, QStringLiteral("ทำควิซ"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(storedTestId(), QStringLiteral("LCPart4Quiz02"));
    ASSERT_NE(page->findChild<screens::ListeningTopBar *>(), nullptr);
    EXPECT_EQ(page->findChild<screens::ReadingTopBar *>(), nullptr);

    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("playButton")), Qt::LeftButton);
    // The recording starts only after this dialog is confirmed, so the player is looked at
    // afterwards.
    press(waitForDialog(QStringLiteral("startDialog")), QStringLiteral("เริ่มทำข้อสอบ"));
    ASSERT_NE(audio.last(), nullptr);
    // Takes the first recorded call that contains "play ". With none the text is empty, so the two
    // checks below fail without reading past the end of the list.
    const QString play = audio.last()->calls.filter(QStringLiteral("play ")).value(0);
    EXPECT_TRUE(play.startsWith(QStringLiteral("play ") + server->baseUrl().toString())) << play.toStdString();
    EXPECT_TRUE(play.contains(QStringLiteral("LCPart4Quiz02"))) << play.toStdString();

    answerTwo(page);
    submitAndClose(page);
    const auto saved = finishedOnServer(QStringLiteral("Part 4"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].id, QStringLiteral("LCPart4Quiz02"));
    // Qt compares a null and an empty string as equal, so this holds for either. The Reading quiz
    // has a text here.
    EXPECT_EQ(saved[0].data.timestamp[0].timeUse.userOnTime, QString());
    EXPECT_EVENTUALLY_EQ_WITHIN(listed(list), (QStringList{"Quiz 1", "Quiz 3"}), 10000);
}

TEST_F(QuizFlow, SeeingTheAnswersSavesNothing)
{
    auto *list = openPart(QStringLiteral("Part 6"));
    ASSERT_NE(list, nullptr);
    auto *page = openQuiz(list, 2, QStringLiteral("ดูเฉลย"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testState().testStatus, core::TestStatus::onlySeeAnswer);
    EXPECT_TRUE(testState().userAnswers.empty());
    // Checks for the button being hidden itself. Not being visible would also be true of a button
    // whose parent is not shown.
    EXPECT_TRUE(page->findChild<QPushButton *>(QStringLiteral("submitButton"))->isHidden());
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    ASSERT_EQ(waitForTop<screens::QuizTitleList>(), list);
    // All three quizzes are still listed and the server has no record, so looking at the answers
    // does not count as taking the quiz.
    EXPECT_EQ(cardTitles(waitForGrid(list)).size(), 3);
    EXPECT_TRUE(finishedOnServer(QStringLiteral("Part 6")).isEmpty());
}

TEST_F(QuizFlow, AQuizWithoutContentSaysSoAndCanBeLeft)
{
    auto *list = openPart(QStringLiteral("Part 7"));
    ASSERT_NE(list, nullptr);
    // Set once the list is loaded and before its card is clicked, so it meets the request for the
    // quiz's content.
    ASSERT_TRUE(server->setFault(QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz"), QStringLiteral("status:500"), 1));
    // The steps of openQuiz are repeated by hand because that helper waits for question pages,
    // which do not come here.
    QTest::mouseClick(waitForGrid(list)->cards().value(0), Qt::LeftButton);
    press(waitForDialog(QStringLiteral("customDialog")), QStringLiteral("ทำควิซ"));
    auto *page = waitForTop<screens::QuizSectionPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EVENTUALLY_WITHIN(page->findChild<QLabel *>(QStringLiteral("emptyQuiz")) != nullptr, 10000);
    EXPECT_TRUE(page->waitingBar()->isVisible());
    host->screenshot(QStringLiteral("quiz-empty"));
    // Both the bar's close and the button under the line leave it.
    EXPECT_TRUE(page->waitingBar()->findChild<QToolButton *>()->isVisible());
    // The bar's close is only checked for being visible. The page is left by the button under the
    // line, since it can be left just once.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("closeEmptyQuiz")), Qt::LeftButton);
    EXPECT_EQ(waitForTop<screens::QuizTitleList>(), list);
}

TEST_F(QuizFlow, WithoutASessionThePartAsksToSignInAndDoesNotOpen)
{
    // Replaces the stored user id after SetUp has signed in and before the chooser is opened.
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("abc")));
    auto *chooser = host->push(new screens::QuizSelectPartScreen);
    // Position 2 is Part 3. The openPart helper would not do, as it waits for the list that must
    // not open here.
    QTest::mouseClick(chooser->findChildren<ui::EntryCard *>().value(2), Qt::LeftButton);
    auto *dialog = waitForDialog(QStringLiteral("loginDialog"));
    ASSERT_NE(dialog, nullptr);
    // The choice is noted even though the part does not open.
    EXPECT_EQ(testState().selectedPart, QStringLiteral("Part 3"));
    press(dialog, QStringLiteral("ปิด"));
    EXPECT_EQ(host->navigator()->top(), chooser);
}

TEST_F(QuizFlow, TheGridHasThreeColumnsFrom600PixelsAndTwoBelow)
{
    // The first two widths are above the limit and expect three columns. The third is one pixel
    // below it and expects two.
    for (const QSize size : {QSize(1280, 720), QSize(1024, 600), QSize(599, 600)}) {
        // Each size gets a window of its own, and the old host goes with its screens once the new
        // one is made.
        host = std::make_unique<support::ScreenHost>(size);
        auto *list = openPart(QStringLiteral("Part 1"));
        ASSERT_NE(list, nullptr);
        auto *grid = waitForGrid(list);
        EXPECT_EQ(grid->columnCount(), size.width() >= 600 ? 3 : 2) << size.width();
        for (auto *card : grid->cards()) {
            // The height follows the width once the grid has been laid out.
            auto ratio = [card] { return double(card->width()) / card->height(); };
            EXPECT_EVENTUALLY_WITHIN(std::abs(ratio() - 1.5) < 0.05, 5000);
            // A card 300 wide passes with a height from 194 to 206. The check before it waits for
            // the layout to settle, and this one reports the ratio and the window width on
            // failure.
            EXPECT_NEAR(ratio(), 1.5, 0.05) << size.width();
            // Maps the card's corner into window coordinates to check that the whole card lies
            // inside the window, with no part cut off at an edge.
            const QRect inWindow(card->mapTo(host->window(), QPoint()), card->size());
            EXPECT_TRUE(host->window()->rect().contains(inWindow));
        }
        host->screenshot(QStringLiteral("quiz-grid-part1"));
    }
}

} // namespace
