// The results after a submit and the per-part cards, read from the test state the way
// the learner sees them.
#include "AppState.h"
#include "Eventually.h"
#include "ScreenHost.h"
#include "screens/test_section/results/ResultDetailCell.h"
#include "screens/test_section/results/ScoreAfterTest.h"
#include "screens/test_section/results/ScoreEachPart.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/ProgressRing.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using quintavel::testing::testState;

namespace {

// Builds scores in the shape the test state holds: {{6, 0}} becomes [{"title": "Question 6",
// "score": 0}]. The question number sits in the title text, so the part a score counts towards has
// to be worked out from there.
json scoreList(std::initializer_list<std::pair<int, int>> entries)
{
    // Starting from an explicit array keeps an empty list as [] and not null.
    json list = json::array();
    for (auto [number, score] : entries)
        list.push_back({{"title", "Question " + std::to_string(number)}, {"score", score}});
    return list;
}

// A label that cannot be found comes back as "<missing name>", so the comparison fails with the
// name in its message and the test does not crash on a null pointer.
QString labelText(const QWidget *root, const char *name)
{
    auto *label = root->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// One text per result cell, in the order findChildren meets them. The expected lists run from the
// first part to the last, so the cells must sit in the tree in part order.
QStringList cellTexts(const QWidget *root, const char *name)
{
    QStringList texts;
    for (auto *cell : root->findChildren<screens::ResultDetailCell *>())
        texts << labelText(cell, name);
    return texts;
}

// Finds a button by its text and treats a hidden one as absent. isVisibleTo asks whether it would
// show if root did, so this also works on a screen that was not put in a host. Returns null when
// nothing matches.
QPushButton *button(const QWidget *root, const QString &text)
{
    for (auto *b : root->findChildren<QPushButton *>())
        if (b->text() == text && b->isVisibleTo(root))
            return b;
    return nullptr;
}

// The test state outlives a single test, so each test starts by putting back the fields these
// screens read: a full Listening test, without a timer and without answers.
struct ScoreScreens : ::testing::Test {
    void SetUp() override
    {
        auto &t = testState();
        t.clearUserAnswer();
        t.testPart = core::TestPart::listening;
        t.actionType = core::ActionType::test;
        t.userOnTimeReading = core::UserOnTimeReading::notTimer;
        t.timeUse.clear();
        t.expectedTime.clear();
    }
};

// With nothing answered the screens must still show zeros, and the per-part screen must be
// reachable from the results and lead back to them.
TEST_F(ScoreScreens, NoAnswersGiveTheTableValueForZeroAndEmptyCards)
{
    support::ScreenHost host;
    auto *results = host.push(new screens::ScoreAfterTest);
    EXPECT_EQ(labelText(results, "scoreHeading"), QStringLiteral("คะแนนที่ได้"));
    EXPECT_EQ(labelText(results, "scaledScore"), QStringLiteral("0"));
    EXPECT_EQ(labelText(results, "totalCorrect"), QStringLiteral("จำนวนข้อถูก = 0"));
    // The time line exists for Listening too but stays hidden, so the lookup finds a label and its
    // visibility is what is checked.
    EXPECT_FALSE(results->findChild<QLabel *>("timeLine")->isVisibleTo(results));

    auto *parts = button(results, QStringLiteral("ดูคะแนนแต่ละพาร์ท"));
    ASSERT_NE(parts, nullptr);
    QTest::mouseClick(parts, Qt::LeftButton);
    // The cast gives null if the click opened some other screen or none, and the assertion then
    // stops the test before the cells are read.
    auto *perPart = qobject_cast<screens::ScoreEachPart *>(host.navigator()->top());
    ASSERT_NE(perPart, nullptr);
    // The totals are the sizes of the ranges in the labels below: 1-6 is 6, 7-31 is 25, 32-70 is
    // 39 and 71-100 is 30, together 100.
    EXPECT_EQ(cellTexts(perPart, "partCount"), (QStringList{"0/6", "0/25", "0/39", "0/30"}));
    EXPECT_EQ(cellTexts(perPart, "partLabel"),
              (QStringList{"พาร์ท 1 ข้อ 1-6", "พาร์ท 2 ข้อ 7-31", "พาร์ท 3 ข้อ 32-70", "พาร์ท 4 ข้อ 71-100"}));
    EXPECT_EQ(cellTexts(perPart, "partAccuracy"), QStringList(4, QStringLiteral("0  % Accuracy Percentage")));

    // The bar's cancel button closes the per-part screen.
    QTest::mouseClick(perPart->findChild<QAbstractButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    // Same pointer as before: closing uncovers the results screen that was already there and does
    // not build another.
    EXPECT_EQ(host.navigator()->top(), results);
}

TEST_F(ScoreScreens, ScoresOfAListeningTestShowPerPartWithAccuracyAndAnimatedRings)
{
    // Five right and one wrong in part 1, then question 31, the last of part 2. Questions 7 to 30
    // have no entry at all and count as not right, which gives 5/6 and 1/25.
    json scores = scoreList({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {31, 1}});
    for (int n = 32; n <= 70; ++n)
        scores.push_back({{"title", "Question " + std::to_string(n)}, {"score", 1}});
    // The scores go in before the screens are made, since the screens take them when they are
    // built.
    testState().userScores = scores;

    support::ScreenHost host;
    auto *results = host.push(new screens::ScoreAfterTest);
    // 45 right: the Listening table gives 190.
    EXPECT_EQ(labelText(results, "scaledScore"), QStringLiteral("190"));
    // 5 from part 1, 1 from part 2 and 39 from part 3 make 45.
    EXPECT_EQ(labelText(results, "totalCorrect"), QStringLiteral("จำนวนข้อถูก = 45"));

    auto *perPart = host.push(new screens::ScoreEachPart);
    EXPECT_EQ(cellTexts(perPart, "partCount"), (QStringList{"5/6", "1/25", "39/39", "0/30"}));
    // Whole percentages: 5/6 is 83.3 and shows as 83, 1/25 is 4.
    EXPECT_EQ(cellTexts(perPart, "partAccuracy"),
              (QStringList{"83  % Accuracy Percentage", "4  % Accuracy Percentage", "100  % Accuracy Percentage",
                           "0  % Accuracy Percentage"}));
    auto cells = perPart->findChildren<screens::ResultDetailCell *>();
    // Asserted and not just expected, because the next lines index into the list.
    ASSERT_EQ(cells.size(), 4);
    // value() is the target and is exact from the start; shownValue() is what is drawn and climbs
    // towards it. The check that it is still below must come before the wait for it to arrive.
    EXPECT_DOUBLE_EQ(cells[0]->ring()->value(), 5.0 / 6.0);
    EXPECT_LT(cells[0]->ring()->shownValue(), cells[0]->ring()->value()) << "the ring should fill over time";
    EXPECT_EVENTUALLY_EQ_WITHIN(cells[0]->ring()->shownValue(), 5.0 / 6.0, 3000);
    host.screenshot(QStringLiteral("results-per-part-listening"));
}

// Covers the three ways a Reading attempt can have used the timer, plus a Listening attempt, where
// the line must stay hidden even though times are set.
TEST_F(ScoreScreens, ReadingTimeLineSaysHowTheClockWasUsed)
{
    struct Case {
        core::TestPart part;
        core::UserOnTimeReading onTime;
        QString text;
        // The Listening row has an invalid colour, which is not compared: the loop moves on once
        // the line is known to be hidden.
        QColor color;
    };
    const Case cases[] = {
        {core::TestPart::reading, core::UserOnTimeReading::yes,
         "เวลาที่เหลือ = 00:20:05 นาที -> น้อยกว่าเวลาที่กำหนด( 01:15:00 นาที )", ui::Colors::success},
        {core::TestPart::reading, core::UserOnTimeReading::no,
         "เวลาที่เหลือ = 00:20:05 นาที -> มากกว่าเวลาที่กำหนด( 01:15:00 นาที )", ui::Colors::error},
        {core::TestPart::reading, core::UserOnTimeReading::notTimer, "ไม่ได้กดจับเวลา", ui::Colors::primary},
        {core::TestPart::listening, core::UserOnTimeReading::yes, "", QColor()},
    };
    for (const auto &c : cases) {
        testState().testPart = c.part;
        testState().userOnTimeReading = c.onTime;
        // Both times are set for every row, so the "timer not used" text must come from the onTime
        // value and not from empty times.
        testState().timeUse = QStringLiteral("00:20:05");
        testState().expectedTime = QStringLiteral("01:15:00");
        // Built after the state is set and without a host, so each row gets a fresh screen. It is
        // not shown, which is why visibility is asked relative to the screen.
        screens::ScoreAfterTest results;
        auto *line = results.timeLine();
        EXPECT_EQ(line->isVisibleTo(&results), !c.text.isEmpty()) << c.text.toStdString();
        if (c.text.isEmpty())
            continue;
        EXPECT_EQ(line->text(), c.text);
        // A widget that has not been shown may not have its style applied yet. Polishing it first
        // makes the palette hold the colour the learner would see.
        line->ensurePolished();
        EXPECT_EQ(line->palette().color(QPalette::WindowText), c.color) << c.text.toStdString();
    }
    // An empty Reading attempt is converted with the Reading table.
    testState().testPart = core::TestPart::reading;
    // Questions 1 to 22 right come out as 10 on the Reading table. The time fields still hold what
    // the last row of the loop left, so the screenshots include the line for finishing within the
    // time.
    testState().userScores = scoreList({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
                                   {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1},
                                   {20, 1}, {21, 1}, {22, 1}});
    support::ScreenHost host;
    auto *results = host.push(new screens::ScoreAfterTest);
    EXPECT_EQ(labelText(results, "scaledScore"), QStringLiteral("10"));
    host.screenshot(QStringLiteral("results-reading"));
    // The same state once more in a 1024 by 600 window, to show how the layout copes with little
    // height.
    support::ScreenHost small({1024, 600});
    small.push(new screens::ScoreAfterTest);
    small.screenshot(QStringLiteral("results-reading"));
}

// Quizzes have no parts to compare, so the per-part button belongs to a full test, while the
// answers button is there for all three kinds.
TEST_F(ScoreScreens, PartScoresAreOfferedAfterAFullTestOnly)
{
    const std::pair<core::ActionType, bool> cases[] = {{core::ActionType::test, true},
                                                       {core::ActionType::normalQuiz, false},
                                                       {core::ActionType::quizFromTest, false}};
    for (auto [action, offered] : cases) {
        testState().actionType = action;
        screens::ScoreAfterTest results;
        // button() returns null for a hidden button as well, so the screen may either hide it or
        // leave it out.
        EXPECT_EQ(button(&results, QStringLiteral("ดูคะแนนแต่ละพาร์ท")) != nullptr, offered);
        EXPECT_NE(button(&results, QStringLiteral("ดูเฉลยคำตอบ")), nullptr);
    }
}

// Showing the answers goes back to the test page below the results, turned to its first page in
// one step.
TEST_F(ScoreScreens, ShowAnswersTurnsToTheFirstPageAtOnceAndCloses)
{
    support::ScreenHost host;
    auto *testPage = host.push(new QWidget);
    // Moved away from page 0 before connecting, so the return to 0 is a real change and this move
    // is not recorded.
    testState().pageController.moveTo(7);
    QList<std::pair<int, bool>> moves;
    auto connection = QObject::connect(&testState().pageController, &state::PageCursor::pageChanged,
                                       [&](int page, bool animate) { moves.append({page, animate}); });
    auto *results = host.push(new screens::ScoreAfterTest);
    QTest::mouseClick(button(results, QStringLiteral("ดูเฉลยคำตอบ")), Qt::LeftButton);
    // The lambda holds a reference to the local list while the page controller lives on in the
    // test state, so the connection must end with this test.
    QObject::disconnect(connection);
    // Exactly one move, to page 0 and without animation.
    EXPECT_EQ(moves, (QList<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(testState().pageController.page(), 0);
    EXPECT_EQ(host.navigator()->top(), testPage);
}

TEST_F(ScoreScreens, PerPartScoresFollowTheScoresLoadedWhenOpened)
{
    // Questions 1 and 2 fall in part 1 and 40 in part 3, giving 2/6 and 1/39. In the second
    // record, 10 falls in part 2 and 80 to 82 in part 4, giving 1/25 and 3/30.
    const json recordA = scoreList({{1, 1}, {2, 1}, {40, 1}});
    const json recordB = scoreList({{10, 1}, {80, 1}, {81, 1}, {82, 1}});
    support::ScreenHost host;
    QStringList shown;
    // The first record comes round again at the end, so counts left over from the second would
    // show up.
    for (const json &record : {recordA, recordB, recordA}) {
        // As the answer-record screen does: a copy of the record's scores, then the screen.
        testState().clearUserAnswer();
        testState().userScores = record;
        auto *perPart = host.push(new screens::ScoreEachPart);
        shown << cellTexts(perPart, "partCount").join(' ');
        // Later changes to the scores do not reach a screen already built.
        testState().userScores = json::array();
        host.navigator()->pop();
        // Lets events queued by the pop run before the next screen is opened.
        QCoreApplication::processEvents();
        EXPECT_EQ(recordA, scoreList({{1, 1}, {2, 1}, {40, 1}}));
    }
    EXPECT_EQ(shown, (QStringList{"2/6 0/25 1/39 0/30", "0/6 1/25 0/39 3/30", "2/6 0/25 1/39 0/30"}));

    testState().testPart = core::TestPart::reading;
    // The numbers sit on the edges of the Reading parts: 30 ends the first, 31 and 46 are the
    // first and last of the second, and 47 starts the third. A range off by one would change the
    // counts 1/30, 2/16 and 1/54.
    testState().userScores = scoreList({{30, 1}, {31, 1}, {46, 1}, {47, 1}});
    auto *reading = host.push(new screens::ScoreEachPart);
    EXPECT_EQ(cellTexts(reading, "partCount"), (QStringList{"1/30", "2/16", "1/54"}));
    host.screenshot(QStringLiteral("results-per-part-reading"));
    support::ScreenHost small({1024, 600});
    small.push(new screens::ScoreEachPart);
    small.screenshot(QStringLiteral("results-per-part-reading"));
}

} // namespace
