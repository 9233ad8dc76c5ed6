// What a question shows by part and mode, the passage-picture controls and the viewer.
#include "Eventually.h"
#include "TestContent.h"

#include "screens/full_image_screen/FullImageScreen.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/ListeningQuestion.h"
#include "screens/test_section/PassagePictureControls.h"
#include "screens/test_section/ReadingQuestion.h"
#include "screens/test_section/TestPageView.h"
#include "ui/IconButton.h"
#include "ui/NetworkImage.h"
#include "ui/PageArrows.h"
#include "ui/PageView.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;

namespace {

// Builds question widgets, the passage-picture controls and the picture viewer, and checks which
// texts, pictures and buttons they offer. Part, mode and test status are not passed to the
// widgets; the tests put them in the shared testState() first and construct the widget afterwards.
// Table cases make a new TestWindow for each row, which resets that state, so rows do not affect
// each other. Texts are checked through labelTexts() and showsText().
QStringList labelTexts(QWidget *root)
{
    QStringList texts;
    for (auto *label : root->findChildren<QLabel *>()) {
        // isHidden() is true only for a label that is hidden itself, not for one whose parents
        // were never shown. That lets the check work on question widgets that no test shows on
        // screen.
        if (!label->text().isEmpty() && !label->isHidden())
            texts << label->text();
    }
    return texts;
}

bool showsText(QWidget *root, const QString &text)
{
    // Matches the whole text of one label, not a part of it, so a missing full stop is enough to
    // make it fail.
    return labelTexts(root).contains(text);
}

// Thai for "swipe right to see the next question".
const QString kHint = QStringLiteral("เลื่อนขวาเพื่อดูข้อถัดไป");
const QString kMark = QStringLiteral("Mark your answer on your answer sheet");

struct ListeningCase {
    const char *selectedPart;
    const char *quizQuestion;
    // The number of choices expected on screen. makeQuestion() supplies four, A to D, so 3 means
    // the widget left one out.
    int choices;
    bool questionTextShown;
    bool pictureShown;
};

TEST(ListeningQuestionLayout, ByPartAndQuestionText)
{
    // Under "Listening" the question text decides: the "Mark your answer" sentence, with or
    // without its full stop, gives three choices. "Part 2" gives three whatever the text says, and
    // "Part 1" keeps four but hides the text.
    const std::vector<ListeningCase> cases{
        {"Listening", "Where is the man?", 4, true, true},
        {"Listening", "Mark your answer on your answer sheet", 3, true, true},
        {"Listening", "Mark your answer on your answer sheet.", 3, true, true},
        {"Part 1", "Look at the picture.", 4, false, true},
        {"Part 2", "What time is it?", 3, true, false},
        {"Part 3", "What does the woman want?", 4, true, true},
    };
    for (const auto &c : cases) {
        TestWindow window;
        testState().selectedPart = QString::fromLatin1(c.selectedPart);
        testState().actionType = core::ActionType::test;
        screens::ListeningQuestion question(
            makeQuestion(7, 2, {{"quizQuestion", c.quizQuestion}, {"imgURL", "http://127.0.0.1:9/p.png"}}), false,
            window.window());
        const std::string label = std::string(c.selectedPart) + " / " + c.quizQuestion;
        EXPECT_EQ(question.choiceList()->count(), c.choices) << label;
        // Counts the image widget, loaded or not. Each row supplies an imgURL, so a missing
        // picture comes from the part and not from the data.
        EXPECT_EQ(!question.findChildren<ui::NetworkImage *>().isEmpty(), c.pictureShown) << label;
        // For "Part 2" the row's own question text is not looked for; the standard sentence has to
        // appear in its place.
        const QString expectedText = QString::fromLatin1(c.selectedPart) == QStringLiteral("Part 2")
                                         ? kMark
                                         : QString::fromLatin1(c.quizQuestion);
        EXPECT_EQ(showsText(&question, expectedText), c.questionTextShown) << label;
        EXPECT_TRUE(showsText(&question, QStringLiteral("Question 7"))) << label;
    }
}

struct HintCase {
    bool reading;
    core::ActionType action;
    int number;
    bool last;
    bool hint;
};

TEST(SwipeHint, UnderTheLastQuestionOfAPage)
{
    // In a Listening test the hint needs the last question of a page and a number other than 100:
    // 99 shows it, 100 does not. Both Listening quiz modes go without it, while Reading also shows
    // it in normalQuiz.
    const std::vector<HintCase> cases{
        {false, core::ActionType::test, 6, true, true},      {false, core::ActionType::test, 5, false, false},
        {false, core::ActionType::test, 100, true, false},   {false, core::ActionType::test, 99, true, true},
        {false, core::ActionType::normalQuiz, 6, true, false}, {false, core::ActionType::quizFromTest, 6, true, false},
        {true, core::ActionType::test, 30, true, true},      {true, core::ActionType::test, 100, true, false},
        {true, core::ActionType::normalQuiz, 30, true, true}, {true, core::ActionType::normalQuiz, 29, false, false},
    };
    for (const auto &c : cases) {
        TestWindow window;
        testState().actionType = c.action;
        testState().selectedPart = c.reading ? QStringLiteral("Reading") : QStringLiteral("Listening");
        // Declared after the window, so it is destroyed first, while the shared state it was built
        // on is still in place.
        std::unique_ptr<QWidget> question;
        if (c.reading)
            question = std::make_unique<screens::ReadingQuestion>(makeQuestion(c.number), c.last);
        else
            question = std::make_unique<screens::ListeningQuestion>(makeQuestion(c.number), c.last);
        EXPECT_EQ(showsText(question.get(), kHint), c.hint)
            << (c.reading ? "Reading " : "Listening ") << int(c.action) << " Question " << c.number;
    }
}

TEST(ReviewRows, AppearWhenTheTestTurnsIntoTheReview)
{
    TestWindow window;
    testState().selectedPart = QStringLiteral("Reading");
    testState().testPart = core::TestPart::reading;
    // Correct index 3 becomes the letter C in makeQuestion() ('A' + 3 - 1), the letter the Thai
    // answer line has to name.
    screens::ReadingQuestion question(makeQuestion(31, 3), false, window.window());
    EXPECT_EQ(question.answerSheetButton(), nullptr);
    EXPECT_FALSE(showsText(&question, QStringLiteral("คำตอบที่ถูกต้องคือ C")));

    testState().testStatus = core::TestStatus::justFinished;
    // Setting the status alone announces nothing; the listeners have to be told. The checks follow
    // without waiting, so the question must have changed by the time this returns.
    testState().notifyListeners();
    ASSERT_NE(question.answerSheetButton(), nullptr);
    EXPECT_EQ(question.answerSheetButton()->text(), QStringLiteral("ดูเฉลยละเอียด"));
    EXPECT_TRUE(showsText(&question, QStringLiteral("คำตอบที่ถูกต้องคือ C")));
}

struct ControlsCase {
    const char *imgURL1;
    const char *thaiImgURL1;
    core::TestStatus status;
    bool pictureControls;
    bool translation;
};

TEST(PassagePictureControlsShown, ByPictureAndReview)
{
    // The controls depend on the passage picture alone: a Thai picture without one brings nothing.
    // The translation button also needs a Thai picture and a status of justFinished or
    // onlySeeAnswer.
    const std::vector<ControlsCase> cases{
        {"nil", "nil", core::TestStatus::newTest, false, false},
        {"nil", "http://127.0.0.1:9/th.png", core::TestStatus::justFinished, false, false},
        {"http://127.0.0.1:9/p.png", "http://127.0.0.1:9/th.png", core::TestStatus::newTest, true, false},
        {"http://127.0.0.1:9/p.png", "http://127.0.0.1:9/th.png", core::TestStatus::onlySeeAnswer, true, true},
        {"http://127.0.0.1:9/p.png", "nil", core::TestStatus::justFinished, true, false},
    };
    for (const auto &c : cases) {
        TestWindow window;
        testState().testPart = core::TestPart::reading;
        testState().testStatus = c.status;
        // The overrides go to each question of both sections. Two sections give two pages, so the
        // first page has somewhere for its arrows to lead.
        auto *view = new screens::TestPageView(makeSections({2, 2}, {{"imgURL1", c.imgURL1}, {"thaiImgURL1", c.thaiImgURL1}}));
        window.navigator->push(view);
        auto *controls = view->pager()->page(0)->findChild<screens::PassagePictureControls *>();
        EXPECT_EQ(controls != nullptr, c.pictureControls) << c.imgURL1;
        EXPECT_NE(view->pager()->page(0)->findChild<ui::PageArrows *>(), nullptr);
        if (controls) {
            // The button exists whenever the controls do, and is hidden when there is no
            // translation to offer.
            EXPECT_EQ(!controls->translationButton()->isHidden(), c.translation) << c.thaiImgURL1;
        }
    }
}

TEST(PassagePictureControlsShown, PicturesListedWithoutNilAndMissingAsEmpty)
{
    TestWindow window;
    testState().testPart = core::TestPart::reading;
    // Three kinds of value meet here: an address is kept, a JSON null stays in the list as an
    // empty string, and "nil" is dropped. So imgURL1 to imgURL3 give two entries. thaiImgURL3
    // keeps the "nil" from makeQuestion() and drops out too.
    auto question = makeQuestion(47, 1,
                                 {{"imgURL1", "http://h/1.png"}, {"imgURL2", nullptr}, {"imgURL3", "nil"},
                                  {"thaiImgURL1", "http://h/t1.png"}, {"thaiImgURL2", "http://h/t2.png"}});
    screens::PassagePictureControls controls(question, 0, 1);
    EXPECT_EQ(controls.pictures(), (QStringList{QStringLiteral("http://h/1.png"), QString()}));
    EXPECT_EQ(controls.thaiPictures(), (QStringList{QStringLiteral("http://h/t1.png"), QStringLiteral("http://h/t2.png")}));
}

TEST(FullImageScreenPaging, TwoPicturesNumberedWithArrowsAndNoImageOnFailure)
{
    TestWindow window;
    auto *viewer = new screens::FullImageScreen({QStringLiteral("http://127.0.0.1:9/a.png"),
                                                 QStringLiteral("http://127.0.0.1:9/b.png")});
    window.navigator->push(viewer);
    // Kept for the last check, which still looks at this page after the viewer has moved on to the
    // second.
    auto *first = viewer->pager()->page(0);
    EXPECT_TRUE(showsText(first, QStringLiteral("รูปที่ 1")));
    auto *arrows = first->findChild<ui::PageArrows *>();
    // An arrow with nowhere to go is a null button, not a disabled one; the last page has no next
    // button in the same way.
    EXPECT_EQ(arrows->previousButton(), nullptr);
    ASSERT_NE(arrows->nextButton(), nullptr);

    QTest::mouseClick(arrows->nextButton(), Qt::LeftButton);
    EXPECT_EQ(viewer->pager()->currentIndex(), 1);
    auto *second = viewer->pager()->page(1);
    EXPECT_TRUE(showsText(second, QStringLiteral("รูปที่ 2")));
    EXPECT_NE(second->findChild<ui::PageArrows *>()->previousButton(), nullptr);
    EXPECT_EQ(second->findChild<ui::PageArrows *>()->nextButton(), nullptr);

    // Nothing listens on port 9: the picture fails and says so.
    EXPECT_EVENTUALLY_WITHIN(showsText(first, QStringLiteral("No Image")), 10000);
}

} // namespace
