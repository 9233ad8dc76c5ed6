// The cards of the quiz screens from records as the server may send them: what each card
// reads, and what its dialog does for a quiz the server no longer offers.
#include "AppState.h"
#include "Eventually.h"
#include "ScreenHost.h"

#include "screens/quiz/FinishQuizScreen.h"
#include "screens/quiz/FinishQuizTitleCollectionView.h"
#include "screens/quiz/QuizTitleCollectionView.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/ModalOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using quintavel::testing::testState;

namespace {

core::FinishQuizModel record(const std::string &json)
{
    return core::FinishQuizModel::fromJson(core::Json::parse(json));
}

// The scores go in as raw JSON, so the argument must be a complete array such as "[]". The rest of
// the attempt stays the same, which leaves the scores as the one thing that differs between cases.
std::string attempt(const std::string &scores)
{
    return R"({"timeUse": {"userOnTime": ""}, "timestamp": "1765800000000",
               "lisofanswer": [{"title": "Question 1", "choiceIndex": 3}], "lisofscore": )" + scores + "}";
}

// An id longer than the 11-character prefix loses that prefix, so "RCPart5Quiz07" reads "Quiz 07".
// A shorter one is kept whole, so "Quiz5" reads "Quiz Quiz5".
TEST(QuizCards, FinishedCardsReadTheNumberFromTheIdAndCountTheFirstAttempt)
{
    struct Case {
        std::string json;
        const char *title;
        const char *line;
    };
    // The scores 1, 0, 1 and 1 add up to the 3 expected on the card's line.
    const std::string scored = attempt(R"([{"title":"Question 1","score":1},{"title":"Question 2","score":0},
                                            {"title":"Question 3","score":1},{"title":"Question 4","score":1}])");
    // The first two cases hold the same two attempts in opposite order and expect 3 and then 0, so
    // the first attempt counts, not the best or the latest. A record with no attempts has a line
    // of its own, distinct from zero right.
    const std::vector<Case> cases{
        {R"({"id": "RCPart5Quiz07", "data": {"timestamp": [)" + scored + "," + attempt("[]") + "]}}", "Quiz 07",
         "จำนวนข้อถูก 3"},
        {R"({"id": "LCPart1Quiz12", "data": {"timestamp": [)" + attempt("[]") + "," + scored + "]}}", "Quiz 12",
         "จำนวนข้อถูก 0"},
        {R"({"id": "Quiz5", "data": {"timestamp": [)" + scored + "]}}", "Quiz Quiz5", "จำนวนข้อถูก 3"},
        // Exactly the 11 characters of the prefix: nothing follows "Quiz ".
        {R"({"id": "RCPart5Quiz", "data": {"timestamp": []}})", "Quiz ", "ไม่มีบันทึกคำตอบ"},
        {R"({"id": "RCPart5Qui", "data": {"timestamp": []}})", "Quiz RCPart5Qui", "ไม่มีบันทึกคำตอบ"},
        {R"({"id": "", "data": {"timestamp": []}})", "Quiz ", "ไม่มีบันทึกคำตอบ"},
    };
    for (const auto &c : cases) {
        const auto r = record(c.json);
        // The expected texts are plain char pointers with Thai in them, so they are decoded as
        // UTF-8 before comparing. The JSON is printed on failure to tell the cases apart.
        EXPECT_EQ(screens::FinishQuizTitleCollectionView::cardTitle(r), QString::fromUtf8(c.title)) << c.json;
        EXPECT_EQ(screens::FinishQuizTitleCollectionView::cardLine(r), QString::fromUtf8(c.line)) << c.json;
    }
}

TEST(QuizCards, AQuizCardWithoutSectionShowsTheNumberAlone)
{
    support::ScreenHost host;
    core::TitlePageDataModel bare;
    bare.quizNumber = 4;
    core::TitlePageDataModel full = bare;
    full.quizNumber = 5;
    full.testSection = QStringLiteral("เติมประโยค (Incomplete Sentences) · 10 ข้อ");
    // Three records cover the steps down: number and section, number alone, and a default record
    // with neither.
    auto *grid = new screens::QuizTitleCollectionView({bare, full, core::TitlePageDataModel{}});
    host.push(grid);
    ASSERT_EQ(grid->cards().size(), 3);
    EXPECT_EQ(grid->cards()[0]->accessibleName(), QStringLiteral("Quiz 4"));
    // The label must be absent, not merely empty, when the record has no section.
    EXPECT_EQ(grid->cards()[0]->findChild<QLabel *>(QStringLiteral("cardLine")), nullptr);
    EXPECT_EQ(grid->cards()[1]->findChild<QLabel *>(QStringLiteral("cardLine"))->text(), *full.testSection);
    // With no number set the name is the bare word, without a trailing space or a zero.
    EXPECT_EQ(grid->cards()[2]->accessibleName(), QStringLiteral("Quiz"));
}

TEST(QuizCards, AnEmptyGridSaysAllAreDoneOnlyWhenThePartHasQuizzes)
{
    support::ScreenHost host;
    for (const bool partHasQuizzes : {true, false}) {
        auto *grid = new screens::QuizTitleCollectionView({}, partHasQuizzes);
        host.push(grid);
        auto *line = grid->findChild<QLabel *>(QStringLiteral("emptyGrid"));
        // The line exists in both rounds and only its visibility differs, so finding it proves
        // nothing about what the learner sees.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->isVisible(), partHasQuizzes);
        if (partHasQuizzes) {
            EXPECT_EQ(line->text(), QStringLiteral("ทำครบทุกควิซของพาร์ทนี้แล้ว"));
        }
        // Takes the grid off before the next round pushes its own.
        host.navigator()->pop();
    }
}

TEST(QuizCards, RecordedAnswersOfAQuizNoLongerOfferedOnlyCloseTheDialog)
{
    support::ScreenHost host;
    // The provider state is shared by the process, so it is cleared before the lists are filled in
    // by hand.
    state::Providers::reset();
    core::TitlePageDataModel offered;
    offered.quizNumber = 1;
    offered.quizContestID = QStringLiteral("RCPart5Quiz01");
    testState().quizTitles = {offered};
    // The record is for quiz 09 while only 01 is offered, so looking up the quiz by the record's
    // id finds nothing to open.
    testState().finishedQuizzes = {record(R"({"id": "RCPart5Quiz09", "data": {"timestamp": []}})")};
    auto *screen = host.push(new screens::FinishQuizScreen);
    auto *grid = screen->findChild<screens::FinishQuizTitleCollectionView *>();
    ASSERT_EQ(grid->cards().size(), 1);
    QTest::mouseClick(grid->cards()[0], Qt::LeftButton);
    ui::ModalOverlay *dialog = nullptr;
    // The dialog need not be open when the click returns, so events are run for up to five seconds
    // until an overlay shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(ui::ModalOverlay::openOverlays(host.window()).isEmpty()); }, 5000));
    dialog = ui::ModalOverlay::openOverlays(host.window()).first();
    QStringList actions;
    QPushButton *see = nullptr;
    for (auto *button : dialog->findChildren<QPushButton *>()) {
        actions << button->text();
        if (button->text() == QStringLiteral("ดูบันทึกคำตอบ"))
            see = button;
    }
    // Compares order as well as wording, in the order in which the dialog's buttons are found.
    EXPECT_EQ(actions, (QStringList{"ลบบันทึก", "ดูบันทึกคำตอบ", "ยกเลิก"}));
    ASSERT_NE(see, nullptr);
    QTest::mouseClick(see, Qt::LeftButton);
    EXPECT_EVENTUALLY(ui::ModalOverlay::openOverlays(host.window()).isEmpty());
    // A page opened late would come after the dialog has closed, so events run a little longer
    // before the top screen is checked.
    QTest::qWait(100);
    EXPECT_EQ(host.navigator()->top(), screen);
    // Leaves no hand-made quiz or record behind for a later test in the same process.
    state::Providers::reset();
}

} // namespace
