// The page frame: answering, the in-progress snapshot, review marks, paging.
#include "Eventually.h"
#include "TestContent.h"

#include "core/DebugLog.h"
#include "core/SharedPref.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/QuestionView.h"
#include "screens/test_section/TestPageView.h"
#include "ui/IconButton.h"
#include "ui/PageArrows.h"
#include "ui/PageView.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;
using screens::ChoiceListView;
using screens::TestPageView;

namespace {

// Checks the page frame of a test through the shared state and the stored snapshot. The fixture
// sets up a Reading test in progress and opens a TestPageView with one page per section. Clicks
// and keys on a ChoiceListView change userAnswers and userScores and, in a real test, the snapshot
// read back by storedSnapshot(). The snapshot is written asynchronously, so tests wait for it, or
// pause briefly where nothing may change. Review and paging run through the same state, by
// testStatus with notifyListeners() and by pageController.
core::ActualTestTitleDataModel readingTest()
{
    core::ActualTestTitleDataModel test;
    test.title = QStringLiteral("reading-demo-1");
    test.displayTitle = QStringLiteral("Reading Test 1");
    return test;
}

// The stored snapshot, read the way the catalogue reads it.
core::Json storedSnapshot()
{
    auto task = core::SharedPref::read();
    const auto cache = QCoro::waitFor(std::move(task));
    // Nothing stored gives a null JSON value, which lets callers tell "no snapshot" (is_null) from
    // a stored one (is_object).
    return cache ? cache->toJson() : core::Json();
}

// Finds a question's choices by its title, such as "Question 2", on whichever page it lies.
// Returns null when no list has that title, and several callers use the result unchecked, so the
// title must belong to the opened sections.
ChoiceListView *choicesOf(QWidget *root, const QString &title)
{
    for (auto *list : root->findChildren<ChoiceListView *>()) {
        if (list->title() == title)
            return list;
    }
    return nullptr;
}

class TestPageFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TestWindow resets the shared state in its constructor. As a member it is built before
        // SetUp(), so these values survive.
        auto &state = testState();
        state.testPart = core::TestPart::reading;
        state.actionType = core::ActionType::test;
        state.testStatus = core::TestStatus::newTest;
        state.currentTest = {readingTest()};
        // An easily recognised value that has to come back as timeRemain in the snapshot.
        state.timeLeft = QStringLiteral("4321");
    }

    // State that the page should pick up, such as earlier answers or another action type, has to
    // be set before this call.
    TestPageView *open(std::vector<int> sizes)
    {
        auto *page = new TestPageView(makeSections(std::move(sizes)));
        window.navigator->push(page);
        return page;
    }

    TestWindow window;
};

TEST_F(TestPageFrame, TappingTwiceKeepsOneEntryWithTheLastChoiceAndWritesTheSnapshot)
{
    auto *page = open({3});
    auto *choices = choicesOf(page, QStringLiteral("Question 2"));
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->selectedIndex(), ChoiceListView::noChoice);

    QTest::mouseClick(choices->box(0), Qt::LeftButton); // A, wrong
    // Boxes count from 0 but stored answers from 1: box(1) is saved as choiceIndex 2, which equals
    // the correct index and scores 1.
    QTest::mouseClick(choices->box(1), Qt::LeftButton); // B, right (correct index 2)

    EXPECT_EQ(choices->selectedIndex(), 1);
    EXPECT_TRUE(choices->box(1)->isSelected());
    EXPECT_FALSE(choices->box(0)->isSelected());
    const auto &state = testState();
    // The second tap replaces the entry of the first, in the answers and in the scores, so neither
    // list grows.
    EXPECT_EQ(state.userAnswers, core::Json::parse(R"([{"title":"Question 2","choiceIndex":2}])"));
    EXPECT_EQ(state.userScores, core::Json::parse(R"([{"title":"Question 2","score":1}])"));

    // is_object() comes first because there may be no snapshot yet to look into.
    EXPECT_EVENTUALLY(storedSnapshot().is_object() && storedSnapshot()["realTestUserAnswer"].size() == 1);
    const core::Json snapshot = storedSnapshot();
    EXPECT_EQ(snapshot["title"], "reading-demo-1");
    EXPECT_EQ(snapshot["realTestUserAnswer"], state.userAnswers);
    EXPECT_EQ(snapshot["realTestUserScore"], state.userScores);
    EXPECT_EQ(snapshot["audioRemain"], "0:00:00.000000");
    EXPECT_EQ(snapshot["timeRemain"], "4321");
}

TEST_F(TestPageFrame, ReviewShowsMarksAndIgnoresTaps)
{
    auto *page = open({2});
    auto *choices = choicesOf(page, QStringLiteral("Question 1"));
    QTest::mouseClick(choices->box(2), Qt::LeftButton);
    EXPECT_EVENTUALLY(storedSnapshot().is_object());
    // Taken once the answer has been written, as the reference for showing that a tap in review
    // stores nothing.
    const core::Json before = storedSnapshot();

    auto &state = testState();
    state.testStatus = core::TestStatus::justFinished; // what submit does
    state.notifyListeners();

    EXPECT_EQ(choices->box(1)->mark(), screens::ChoiceBox::Mark::Right);
    // Marks follow the correct answer, not the learner's choice: boxes 0 and 3 were never picked
    // and still count as wrong, like the chosen box 2.
    for (int i : {0, 2, 3})
        EXPECT_EQ(choices->box(i)->mark(), screens::ChoiceBox::Mark::Wrong) << i;

    QTest::mouseClick(choices->box(0), Qt::LeftButton);
    // Gives a mistaken write time to reach the store; without the pause the comparison below could
    // pass too early.
    QTest::qWait(50);
    EXPECT_EQ(choices->selectedIndex(), 2);
    EXPECT_EQ(state.userAnswers, core::Json::parse(R"([{"title":"Question 1","choiceIndex":3}])"));
    EXPECT_EQ(storedSnapshot(), before);
}

TEST_F(TestPageFrame, RestoredAnswersShowSelected)
{
    // Restored answers also count from 1, so choiceIndex 4 selects box 3 and 1 selects box 0.
    // Question 2 has no entry and stays without a choice.
    testState().userAnswers = core::Json::parse(R"([{"title":"Question 1","choiceIndex":4},{"title":"Question 3","choiceIndex":1}])");
    auto *page = open({3});
    EXPECT_EQ(choicesOf(page, QStringLiteral("Question 1"))->selectedIndex(), 3);
    EXPECT_EQ(choicesOf(page, QStringLiteral("Question 2"))->selectedIndex(), ChoiceListView::noChoice);
    EXPECT_EQ(choicesOf(page, QStringLiteral("Question 3"))->selectedIndex(), 0);
}

TEST_F(TestPageFrame, QuizAnswersNeverReplaceTheSnapshotOfATest)
{
    // A snapshot of a real test in progress
    QCoro::waitFor(core::SharedPref::save(*core::TestCache::fromJson(core::Json::parse(
        R"({"title":"reading-demo-1","realTestUserAnswer":[{"title":"Question 9","choiceIndex":1}],)"
        R"("realTestUserScore":[{"title":"Question 9","score":0}],"audioRemain":"0:00:00.000000","timeRemain":"100"})"))));
    // Holds an answer to Question 9, which the quiz opened below does not contain, so any
    // overwrite would show.
    const core::Json before = storedSnapshot();

    testState().actionType = core::ActionType::normalQuiz;
    auto *page = open({2});
    QTest::mouseClick(choicesOf(page, QStringLiteral("Question 1"))->box(1), Qt::LeftButton);
    QTest::qWait(50);
    // The quiz answer does reach the shared state; only the stored snapshot is left alone.
    EXPECT_EQ(testState().userAnswers.size(), 1u);
    EXPECT_EQ(storedSnapshot(), before);
}

TEST_F(TestPageFrame, WithoutAnOpenTestTheAnswerCountsAndTheErrorIsLogged)
{
    // Takes away the test whose title the snapshot would carry. The answer must still be scored,
    // with exactly one error line in the log.
    testState().currentTest.clear();
    QStringList log;
    // The listener writes into log by reference, so log is declared first and outlives it. It is
    // in place before the page opens, to catch each line from then on.
    core::DebugLog::Listen listen([&log](const QString &line) { log << line; });
    auto *page = open({1});
    QTest::mouseClick(choicesOf(page, QStringLiteral("Question 1"))->box(1), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(testState().userScores, core::Json::parse(R"([{"title":"Question 1","score":1}])"));
    EXPECT_TRUE(storedSnapshot().is_null()); // nothing stored
    EXPECT_TRUE(log.filter(QStringLiteral("error")).size() == 1) << log.join('\n').toStdString();
}

TEST_F(TestPageFrame, KeysChooseOnTheFocusedQuestion)
{
    auto *page = open({2});
    auto *choices = choicesOf(page, QStringLiteral("Question 2"));
    // The keys act on the question that has the focus. Focus needs an active window, which
    // TestWindow asks for.
    choices->box(0)->setFocus();
    QTest::keyClick(choices->box(0), Qt::Key_C);
    EXPECT_EQ(choices->selectedIndex(), 2);
    // Sent to whichever widget has the focus now, since choosing by key may have moved it. Letters
    // and digits both work: C is index 2, 4 is index 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(choices->selectedIndex(), 3);
    EXPECT_EQ(choicesOf(page, QStringLiteral("Question 1"))->selectedIndex(), ChoiceListView::noChoice);
}

struct ArrowCase {
    // One page for each entry, holding that many questions; the page below counts from 0.
    std::vector<int> sizes;
    int page;
    bool previous;
    bool next;
};

// Adds parameters to the existing fixture, so each row opens its pages in the same prepared state.
class PageArrowsShown : public TestPageFrame, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(PageArrowsShown, ByPosition)
{
    const ArrowCase c = GetParam();
    auto *view = open(c.sizes);
    // The page is examined without paging to it, so its arrows must depend on its position and not
    // on the page in view.
    QWidget *page = view->pager()->page(c.page);
    auto *arrows = page->findChild<ui::PageArrows *>();
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->previousButton() != nullptr, c.previous);
    EXPECT_EQ(arrows->nextButton() != nullptr, c.next);
}

// A single page has no arrows, the first of three only next, the middle one both, the last only
// previous.
INSTANTIATE_TEST_SUITE_P(Pages, PageArrowsShown,
                         ::testing::Values(ArrowCase{{1}, 0, false, false}, ArrowCase{{1, 1, 1}, 0, false, true},
                                           ArrowCase{{1, 1, 1}, 1, true, true}, ArrowCase{{1, 1, 1}, 2, true, false}));

TEST_F(TestPageFrame, ArrowsKeysAndTheSharedControllerMoveTogether)
{
    auto *view = open({1, 1, 1});
    // A reference to the shared controller, not a copy, so it follows the pager and can also move
    // it.
    auto &cursor = testState().pageController;
    EXPECT_EQ(cursor.page(), 0);

    QTest::mouseClick(view->pager()->page(0)->findChild<ui::PageArrows *>()->nextButton(), Qt::LeftButton);
    EXPECT_EQ(view->pager()->currentIndex(), 1);
    EXPECT_EQ(cursor.page(), 1);

    // Sent to the window and not to a question, because paging has to work wherever the focus is.
    QTest::keyClick(window.window(), Qt::Key_Right);
    EXPECT_EQ(view->pager()->currentIndex(), 2);
    QTest::keyClick(window.window(), Qt::Key_Right); // already on the last page
    EXPECT_EQ(view->pager()->currentIndex(), 2);
    QTest::keyClick(window.window(), Qt::Key_Left);
    EXPECT_EQ(cursor.page(), 1);

    cursor.moveTo(0); // the results screen's way back to the first page
    // The opposite direction from the steps above: here the controller moves and the pager has to
    // follow.
    EXPECT_EQ(view->pager()->currentIndex(), 0);
}

} // namespace
