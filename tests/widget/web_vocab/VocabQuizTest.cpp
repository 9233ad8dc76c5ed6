// The vocabulary quiz: how questions are drawn from the pool, and the quiz screen as a
// learner uses it with the mouse and the keyboard, against a scripted web site API.
#include "VocabFixture.h"
#include "screens/web_vocab/QuizChoice.h"
#include "screens/web_vocab/QuizDetailTwo.h"
#include "screens/web_vocab/SaveWordScreen.h"
#include "screens/web_vocab/VocabMeaningScreen.h"
#include "screens/web_vocab/VocabQuizAnswerButtonGroup.h"
#include "screens/web_vocab/VocabQuizScreen.h"
#include "screens/web_vocab/VocabQuizSummitBtn.h"
#include "screens/web_vocab/WordListBottomBar.h"
#include "ui/IconButton.h"
#include "ui/Spinner.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QSet>
#include <algorithm>

namespace vocab_test {
namespace {

// Gives word0, word1 and so on, all different. With 30 words there are 30 * 29 * 28 = 24360
// ordered choices of three, so tests that expect a new question to differ from the last one hardly
// ever meet a chance repeat.
QStringList manyWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words;
}

// Awaits a draw as the quiz screen does; true when it failed for want of words.
QCoro::Task<bool> drawFails(state::VocabQuizProvider &quiz)
{
    // Only TooFewWords counts as the expected failure; another exception passes on to whoever
    // waits for the task. The provider is held by reference, so it must live until the task has
    // ended.
    try {
        co_await quiz.randomQuiz();
    } catch (const state::VocabQuizProvider::TooFewWords &) {
        co_return true;
    }
    co_return false;
}

TEST(VocabQuizDraw, EveryDrawTakesThreeDifferentWordsAndTheAnswerStandsAnywhere)
{
    const QStringList pools[] = {
        {"agenda", "memo", "colleague"},
        // A list added twice, or lists sharing words: still three different choices.
        {"agenda", "memo", "colleague", "agenda", "memo", "agenda", "agenda"},
    };
    for (const auto &pool : pools) {
        state::VocabQuizProvider quiz;
        quiz.wordPool = pool;
        int answerAt[3] = {0, 0, 0};
        // With a fair draw, the chance that one place never gets the answer in 600 draws is
        // (2/3)^600, practically nil, so the check on the places below does not fail by bad luck.
        for (int draw = 0; draw < 600; ++draw) {
            QCoro::waitFor(quiz.randomQuiz());
            // Sorting removes the order but keeps repeats, so a draw such as memo, memo, agenda
            // would fail here.
            ASSERT_EQ(sorted(quiz.choices), (QStringList{"agenda", "colleague", "memo"})) << pool.join(',').toStdString();
            ASSERT_TRUE(quiz.answer.has_value());
            const auto at = quiz.choices.indexOf(*quiz.answer);
            // indexOf gives -1 for an answer that is not among the choices. This must stop the
            // test before the value is used as an array index.
            ASSERT_GE(at, 0);
            ++answerAt[at];
        }
        for (int place = 0; place < 3; ++place)
            EXPECT_GT(answerAt[place], 0) << "the answer never stood at place " << place;
        // Both lists are compared with their repeats: the second pool must still hold four
        // "agenda", two "memo" and one "colleague" after 600 draws.
        EXPECT_EQ(sorted(quiz.wordPool), sorted(pool)) << "the shuffle keeps every word of the pool";
    }
}

TEST(VocabQuizDraw, ADrawFailsWithFewerThanThreeDifferentWordsAndASubmittedQuestionStays)
{
    // An empty pool, two words, and five entries that are only two different words: what counts is
    // the number of different words, not the length of the pool.
    const QStringList pools[] = {{}, {"memo", "desk"}, {"memo", "desk", "memo", "desk", "memo"}};
    for (const auto &pool : pools) {
        state::VocabQuizProvider quiz;
        quiz.wordPool = pool;
        // These stand for an earlier question. They are not in the pool, so any change made by the
        // failed draw would show.
        quiz.choices = {"a", "b", "c"};
        quiz.answer = QStringLiteral("b");
        EXPECT_TRUE(QCoro::waitFor(drawFails(quiz))) << pool.join(',').toStdString();
        EXPECT_EQ(quiz.choices, (QStringList{"a", "b", "c"}));
        EXPECT_EQ(quiz.answer, QStringLiteral("b"));
    }
    state::VocabQuizProvider quiz;
    quiz.wordPool = manyWords(30);
    QCoro::waitFor(quiz.randomQuiz());
    const QStringList drawn = quiz.choices;
    // While a question is submitted, a draw gives back an empty string and leaves the choices
    // alone. The quiz screen relies on this when it is closed and opened again.
    quiz.isSubmitted = true;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QCoro::waitFor(quiz.randomQuiz()), QString());
    EXPECT_EQ(quiz.choices, drawn);
}

TEST(VocabQuizDraw, AFreshHolderStartsEmpty)
{
    const state::VocabQuizProvider quiz;
    EXPECT_FALSE(quiz.isSubmitted);
    // The number is written out here, while the fixture resets with noChoice. It must lie outside
    // the places 0 to 2, or a fresh question would look as if a choice were already picked.
    EXPECT_EQ(quiz.chosenIndex, 10);
    EXPECT_FALSE(quiz.showEntry);
    EXPECT_TRUE(quiz.wordPool.isEmpty());
    EXPECT_TRUE(quiz.choices.isEmpty());
    EXPECT_FALSE(quiz.answer.has_value());
}

// Adds ways to open the quiz screen and read its three choices. The question itself lives in the
// shared provider, so a test can fill the pool first and later compare what is drawn on screen
// with quiz().
struct VocabQuiz : VocabFixture {
    screens::VocabQuizScreen *openQuiz()
    {
        auto *screen = new screens::VocabQuizScreen;
        host->push(screen);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. Too few words also end in content, but then question()
        // is null.
        EXPECT_TRUE(contentOf(screen->body()));
        return screen;
    }

    static QList<screens::QuizChoice *> choicesOf(screens::VocabQuizScreen *screen)
    {
        // With no question the list is empty, so the helpers below find no texts or marks instead
        // of following a null pointer.
        return screen->question() ? screen->question()->choices() : QList<screens::QuizChoice *>{};
    }

    // Waits until every choice shows its meaning's text, and returns the three texts.
    static QStringList boxTexts(screens::VocabQuizScreen *screen, const QString &expected)
    {
        QStringList texts;
        (void)QTest::qWaitFor([&] {
            // Each poll starts afresh, as the meanings arrive one by one. The result of the wait
            // is dropped on purpose: after a timeout the last texts seen are returned, and the
            // caller's comparison shows them.
            texts.clear();
            for (auto *choice : choicesOf(screen))
                texts << choice->box()->text();
            return texts == QStringList(3, expected);
        }, 5000);
        return texts;
    }

    static QStringList marks(screens::VocabQuizScreen *screen)
    {
        QStringList m;
        for (auto *choice : choicesOf(screen))
            m << choice->mark();
        return m;
    }

    static int chosenBoxes(screens::VocabQuizScreen *screen)
    {
        // Counts a choice only when it is both picked and drawn in the accent colour, so a picked
        // box without the colour lowers the count. The second loop also checks that every other
        // box has the blue-grey colour.
        int n = 0;
        for (auto *choice : choicesOf(screen))
            n += choice->isChosen() && choice->box()->styleSheet().contains(ui::Colors::accent.name());
        for (auto *choice : choicesOf(screen)) {
            if (!choice->isChosen()) {
                EXPECT_TRUE(choice->box()->styleSheet().contains(ui::Colors::blueGrey.name()));
            }
        }
        return n;
    }
};

TEST_F(VocabQuiz, ASubmittedQuestionSurvivesClosingAndReopeningTheScreen)
{
    // Filling the pool directly stands in for coming from a word list screen.
    quiz().wordPool = manyWords(30);
    auto *screen = openQuiz();
    ASSERT_EQ(choicesOf(screen).size(), 3);
    EXPECT_EQ(screen->topBar()->title(), QString());
    EXPECT_TRUE(screen->submitBar()->isVisible());
    EXPECT_FALSE(screen->answerBar()->isVisible());
    EXPECT_EQ(screen->submitBar()->height(), 50);
    EXPECT_EQ(choicesOf(screen)[0]->box()->width(), screens::QuizChoice::boxWidth);
    // Called only for its wait: the requests are read below, and by then all three choices must
    // have had their replies.
    boxTexts(screen, QStringLiteral("คำแปล"));
    EXPECT_EVENTUALLY_EQ(screen->question()->questionWord()->text(), QStringLiteral("headword"));
    // Each part asks for its own word's meaning: the question and the three choices.
    QSet<QByteArray> asked;
    // The answer is itself one of the choices, so the question's request and that choice's request
    // have the same body. A set of bodies is therefore enough to check the three words.
    for (const auto &r : server.received())
        asked << r.body;
    for (const QString &word : quiz().choices)
        EXPECT_TRUE(asked.contains(QStringLiteral(R"({"request":{"word":"%1"}})").arg(word).toUtf8())) << word.toStdString();

    QTest::mouseClick(choicesOf(screen)[1], Qt::LeftButton);
    EXPECT_EQ(quiz().chosenIndex, 1);
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
    EXPECT_TRUE(quiz().isSubmitted);
    // Turns the boxes to headwords, so that showEntry is also something the reopened screen has to
    // bring back.
    screen->answerBar()->translateButton()->click();
    const QStringList drawn = quiz().choices;
    const auto answer = quiz().answer;
    host->screenshot(QStringLiteral("vocab-quiz-submitted"));
    QTest::mouseClick(screen->topBar()->closeButton(), Qt::LeftButton);
    // Only the pointer's value is compared; the closed screen is not used again.
    ASSERT_NE(host->navigator()->top(), screen);

    // This is a new screen object. Since isSubmitted is still true in the provider, its draw
    // changes nothing and it shows the old question, pick, marks and headwords.
    screen = openQuiz();
    EXPECT_EQ(quiz().choices, drawn);
    EXPECT_EQ(quiz().answer, answer);
    EXPECT_TRUE(screen->answerBar()->isVisible());
    EXPECT_FALSE(screen->submitBar()->isVisible());
    EXPECT_TRUE(choicesOf(screen)[1]->isChosen());
    EXPECT_EQ(boxTexts(screen, QStringLiteral("headword")), QStringList(3, QStringLiteral("headword")));
    EXPECT_EQ(marks(screen).count(QStringLiteral("check-circle")), 1);

    // Closed before submitting, it draws a new question when opened again.
    screen->answerBar()->nextButton()->click();
    // Both parts are awaited together, since the flag may be cleared before the new words are
    // drawn.
    EXPECT_EVENTUALLY(!quiz().isSubmitted && quiz().choices != drawn);
    const QStringList unsubmitted = quiz().choices;
    host->navigator()->pop();
    screen = openQuiz();
    EXPECT_NE(quiz().choices, unsubmitted);
    EXPECT_TRUE(screen->submitBar()->isVisible());
}

// While the meanings come, a spinner stands in the question word's place as in each choice.
TEST_F(VocabQuiz, TheQuestionWordShowsASpinnerUntilItsMeaningComes)
{
    quiz().wordPool = manyWords(30);
    // Must be set before the screen opens, so that no meaning can arrive before the spinner is
    // checked.
    server.setReply(kMeaningPath, ScriptedHttpServer::Reply::hang());
    auto *screen = openQuiz();
    auto *question = screen->question();
    ASSERT_NE(question, nullptr);
    // One request for the question word and one for each of the three choices.
    EXPECT_EVENTUALLY(server.received().size() >= 4);
    EXPECT_TRUE(question->questionSpinner()->isVisible());
    EXPECT_TRUE(question->questionWord()->text().isEmpty());
    host->screenshot(QStringLiteral("vocab-quiz-waiting"));

    server.setReply(kMeaningPath, ScriptedHttpServer::Reply::json(
                                      R"([{"entry": "headword", "pos": "noun", "translation": "คำแปล"}])"));
    // The new reply has to be in place before the connections drop, or the repeated requests would
    // hang as well.
    server.closeConnections(); // the client asks again on a dropped connection
    EXPECT_EVENTUALLY_EQ(question->questionWord()->text(), QStringLiteral("headword"));
    EXPECT_FALSE(question->questionSpinner()->isVisible());
}

TEST_F(VocabQuiz, SubmitWithoutAPickMarksTheRightWordOnlyAndNoBoxIsBlue)
{
    // Three different words with one repeat, so every question in this test has the same three
    // choices and only their order and the answer vary.
    quiz().wordPool = {"agenda", "memo", "colleague", "memo"};
    auto *screen = openQuiz();
    EXPECT_EQ(marks(screen), QStringList(3, QString())) << "no marks before submission";
    EXPECT_EQ(chosenBoxes(screen), 0);
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
    ASSERT_TRUE(quiz().isSubmitted);
    const QStringList shown = marks(screen);
    EXPECT_EQ(shown.count(QStringLiteral("check-circle")), 1);
    EXPECT_EQ(shown.count(QStringLiteral("cancel")), 2);
    // Marks and choices are in the same order, so the place of the check mark is the place of the
    // word it belongs to.
    EXPECT_EQ(quiz().choices.at(shown.indexOf(QStringLiteral("check-circle"))), *quiz().answer);
    EXPECT_EQ(chosenBoxes(screen), 0);
    EXPECT_TRUE(screen->answerBar()->isVisible());

    // A pick after a new question is blue, and does not move the marks.
    screen->answerBar()->nextButton()->click();
    EXPECT_EVENTUALLY(!quiz().isSubmitted);
    // The next place after the answer, going round, is always a wrong one: an answer at 2 gives 0.
    const int wrong = (quiz().choices.indexOf(*quiz().answer) + 1) % 3;
    QTest::mouseClick(choicesOf(screen)[wrong], Qt::LeftButton);
    EXPECT_EQ(chosenBoxes(screen), 1);
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
    EXPECT_EQ(marks(screen).at(wrong), QStringLiteral("cancel"));
    EXPECT_EQ(marks(screen).at(quiz().choices.indexOf(*quiz().answer)), QStringLiteral("check-circle"));
    EXPECT_EQ(chosenBoxes(screen), 1);
    // The pick is also told in words, for those who cannot see the blue box.
    EXPECT_TRUE(choicesOf(screen)[wrong]->accessibleDescription().contains(QStringLiteral("เลือกแล้ว")));
    host->screenshot(QStringLiteral("vocab-quiz-marked"));
    // The second, smaller host shows the same submitted question, because its screen reads the
    // same provider. The wait for the box texts keeps spinners out of the picture.
    support::ScreenHost small({1024, 600});
    auto *smallScreen = new screens::VocabQuizScreen;
    small.push(smallScreen);
    boxTexts(smallScreen, QStringLiteral("คำแปล"));
    small.screenshot(QStringLiteral("vocab-quiz-marked"));
}

TEST_F(VocabQuiz, TranslateFlipsAllThreeBoxesAndBack)
{
    quiz().wordPool = manyWords(5);
    auto *screen = openQuiz();
    EXPECT_EQ(boxTexts(screen, QStringLiteral("คำแปล")), QStringList(3, QStringLiteral("คำแปล")));
    // The translate button sits in the answer bar, which is shown only after submission.
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
    screen->answerBar()->translateButton()->click();
    EXPECT_TRUE(quiz().showEntry);
    EXPECT_EQ(boxTexts(screen, QStringLiteral("headword")), QStringList(3, QStringLiteral("headword")));
    screen->answerBar()->translateButton()->click();
    EXPECT_FALSE(quiz().showEntry);
    EXPECT_EQ(boxTexts(screen, QStringLiteral("คำแปล")), QStringList(3, QStringLiteral("คำแปล")));
}

TEST_F(VocabQuiz, NextClearsThePickAndTheHeadwordsBeforeDrawing)
{
    quiz().wordPool = manyWords(30);
    auto *screen = openQuiz();
    QTest::mouseClick(choicesOf(screen)[2], Qt::LeftButton);
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
    screen->answerBar()->translateButton()->click();
    const QStringList before = quiz().choices;
    // Counting starts after the pick, the submission and the translation, so only what the next
    // button causes is counted.
    int notified = 0;
    auto connection = QObject::connect(&quiz(), &state::VocabQuizProvider::changed, [&] { ++notified; });
    screen->answerBar()->nextButton()->click();
    EXPECT_EVENTUALLY_EQ(notified, 1);
    // The lambda holds a reference to the local counter, while the provider outlives the test, so
    // the connection must end here.
    QObject::disconnect(connection);
    EXPECT_FALSE(quiz().isSubmitted);
    EXPECT_EQ(quiz().chosenIndex, 10);
    EXPECT_FALSE(quiz().showEntry);
    EXPECT_NE(quiz().choices, before) << "a new question was drawn";
    EXPECT_EQ(chosenBoxes(screen), 0);
    EXPECT_EQ(marks(screen), QStringList(3, QString()));
    EXPECT_TRUE(screen->submitBar()->isVisible());
    EXPECT_EQ(boxTexts(screen, QStringLiteral("คำแปล")), QStringList(3, QStringLiteral("คำแปล")));
}

TEST_F(VocabQuiz, FromTheSavedWordsTheLinkOpensWithDeleteAndAChoiceWithSave)
{
    // Exactly three saved words, so all of them become choices. The pool was emptied in SetUp and
    // the test does not fill it, so the words must come through the saved words screen.
    server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json(savedWordsReply({"desk", "lamp", "memo"})));
    auto *saved = new screens::SaveWordScreen;
    host->push(saved);
    ASSERT_TRUE(contentOf(saved->words()));
    saved->findChild<screens::WordListBottomBar *>()->quizButton()->click();
    auto *screen = qobject_cast<screens::VocabQuizScreen *>(host->navigator()->top());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(contentOf(screen->body()));
    // Submitted without a pick, which lets the last check show that tapping a choice afterwards
    // leaves chosenIndex at 10.
    QTest::mouseClick(screen->submitBar(), Qt::LeftButton);

    screen->answerBar()->linkButton()->click();
    auto *meaning = qobject_cast<screens::VocabMeaningScreen *>(host->navigator()->top());
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(vocab().word, *quiz().answer);
    ASSERT_TRUE(contentOf(meaning->body()));
    EXPECT_NE(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningDeleteBtn")), nullptr);
    // Back to the quiz screen, which stayed open beneath the meaning and still shows the submitted
    // question.
    host->navigator()->pop();

    // Two places on from the answer, going round, is never the answer itself: 1 gives 0, and 2
    // gives 1.
    const int other = (quiz().choices.indexOf(*quiz().answer) + 2) % 3;
    QTest::mouseClick(choicesOf(screen)[other], Qt::LeftButton);
    meaning = qobject_cast<screens::VocabMeaningScreen *>(host->navigator()->top());
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(vocab().word, quiz().choices.at(other));
    // The link opened the answer as a saved word. A choice clears that flag, so its screen offers
    // to save, although this word is in the saved list too.
    EXPECT_FALSE(vocab().isSavedWord);
    ASSERT_TRUE(contentOf(meaning->body()));
    EXPECT_NE(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningSaveBtn")), nullptr);
    EXPECT_EQ(quiz().chosenIndex, 10) << "after submission a tap opens the word, it does not pick";
}

TEST_F(VocabQuiz, KeysPickSubmitAndGoOnAndTabReachesEveryControl)
{
    quiz().wordPool = manyWords(30);
    auto *screen = openQuiz();
    // focusWidget() is null unless one of the application's windows is active, so the window is
    // activated and the event loop gets a moment before any key is sent.
    host->window()->activateWindow();
    QApplication::setActiveWindow(host->window());
    QTest::qWait(50);

    // Tab passes every control of the open question, each with a name.
    auto tabStops = [&] {
        QSet<QWidget *> stops;
        // Twelve presses are more than the five controls looked for in the open question. Going
        // round again does no harm, as the set keeps each widget once.
        for (int i = 0; i < 12; ++i) {
            // Tab goes to whatever has the focus, or to the screen when nothing has it. Stops
            // outside the screen are not collected.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Tab);
            if (auto *w = QApplication::focusWidget(); w && screen->isAncestorOf(w)) {
                stops << w;
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
            }
        }
        return stops;
    };
    auto open = tabStops();
    EXPECT_TRUE(open.contains(screen->topBar()->closeButton()));
    for (auto *choice : choicesOf(screen))
        EXPECT_TRUE(open.contains(choice));
    EXPECT_TRUE(open.contains(screen->submitBar()));

    // The tabbing above may have left the focus on any control, so the number keys start from the
    // screen itself.
    screen->setFocus();
    // The keys count from 1 and the index from 0, so key 2 picks index 1.
    QTest::keyClick(screen, Qt::Key_2);
    EXPECT_EQ(quiz().chosenIndex, 1);
    QTest::keyClick(screen, Qt::Key_3);
    EXPECT_EQ(quiz().chosenIndex, 2);
    // Enter submits, with the focus on a choice as well.
    choicesOf(screen)[0]->setFocus();
    // Return on the first choice must submit and not pick it, which is why chosenIndex is still 2
    // afterwards.
    QTest::keyClick(choicesOf(screen)[0], Qt::Key_Return);
    EXPECT_TRUE(quiz().isSubmitted);
    EXPECT_EQ(quiz().chosenIndex, 2);
    // The focus moves to the next button some time after submission. The key press that follows
    // goes to the focused widget, so the move has to be awaited.
    EXPECT_EVENTUALLY_EQ(QApplication::focusWidget(), static_cast<QWidget *>(screen->answerBar()->nextButton()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(quiz().chosenIndex, 2) << "the pick is kept once submitted";

    auto submitted = tabStops();
    // The casts give the list one element type, as a range-for over a braced list needs.
    for (QWidget *control : {static_cast<QWidget *>(screen->answerBar()->linkButton()),
                             static_cast<QWidget *>(screen->answerBar()->translateButton()),
                             static_cast<QWidget *>(screen->answerBar()->nextButton())})
        EXPECT_TRUE(submitted.contains(control)) << control->accessibleName().toStdString();

    const QStringList before = quiz().choices;
    // The right arrow goes on to the next question from whichever control the tabbing ended on,
    // not only from the next button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EVENTUALLY(!quiz().isSubmitted);
    EXPECT_NE(quiz().choices, before);
    EXPECT_EQ(quiz().chosenIndex, 10);
    // A new question: the focus is back on the screen, where Enter submits again.
    EXPECT_EVENTUALLY_EQ(QApplication::focusWidget(), static_cast<QWidget *>(screen));
    // Enter on the keypad is a key code of its own, different from the Return sent above, and has
    // to submit as well.
    QTest::keyClick(screen, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(quiz().isSubmitted);
}

TEST_F(VocabQuiz, FewerThanThreeDifferentWordsShowOneNeutralLine)
{
    // Three entries but only two different words, so the draw fails with TooFewWords.
    quiz().wordPool = {"memo", "memo", "desk"};
    auto *screen = openQuiz();
    EXPECT_EQ(screen->question(), nullptr);
    auto *line = screen->findChild<QLabel *>(QStringLiteral("tooFewWords"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), screens::VocabQuizScreen::tooFewWordsText);
    EXPECT_FALSE(labelTexts(screen).join(' ').contains(QStringLiteral("Error")));
    // The reason goes to the debug log, exactly once, while the learner sees only the neutral
    // line. The log starts empty because each test has its own fixture.
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(log.value(0).contains(QStringLiteral("three different words"))) << log.value(0).toStdString();
    // Without a question there is no word to ask the meaning of.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(VocabQuiz, AWordWithoutMeaningOrTextShowsAnEmptyBoxNeverNull)
{
    // No meanings at all, null texts, a first meaning without texts, and a body that is not JSON.
    // In the third reply the second meaning does have texts, and they must not be shown in place
    // of the first one's.
    const QByteArray replies[] = {"[]", R"([{"entry": null, "translation": null, "pos": "noun"}])",
                                  R"([{"pos": "noun"}, {"entry": "later", "translation": "ภายหลัง"}])", "broken"};
    for (const auto &reply : replies) {
        server.setReply(kMeaningPath, ScriptedHttpServer::Reply::json(reply));
        quiz().wordPool = manyWords(4);
        // The previous round ended submitted and translated. Left so, the new screen would keep
        // the old question and start with headwords.
        quiz().isSubmitted = false;
        quiz().showEntry = false;
        auto *screen = openQuiz();
        // The first pass checks the translations, the second the headwords after submitting and
        // turning the boxes.
        for (bool entry : {false, true}) {
            if (entry) {
                QTest::mouseClick(screen->submitBar(), Qt::LeftButton);
                screen->answerBar()->translateButton()->click();
            }
            // An empty box looks the same before and after the reply, so there is no change to
            // wait for; a fixed pause gives the replies time to arrive.
            QTest::qWait(300);
            for (auto *choice : choicesOf(screen)) {
                EXPECT_EQ(choice->box()->text(), QString()) << reply.constData();
                EXPECT_TRUE(choice->accessibleName().startsWith(QStringLiteral("ตัวเลือก")));
            }
        }
        // The question still shows its English word.
        EXPECT_EQ(screen->question()->questionWord()->text(), *quiz().answer) << reply.constData();
        host->navigator()->pop();
    }
}

} // namespace
} // namespace vocab_test
