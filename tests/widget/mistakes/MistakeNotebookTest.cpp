// The mistake notebook against the real dev server: a learner's wrong answers listed by
// part, a drill that masters one and saves nothing on the server, the mark kept over a
// fresh showing, a new wrong attempt that brings it back, and tests that arrive late or
// cannot be fetched.
#include "DevServerFixture.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/mistakes/MistakeDrillPage.h"
#include "screens/mistakes/MistakeNotebookScreen.h"
#include "screens/mistakes/MistakeNotebookView.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/QuestionView.h"
#include "screens/test_section/TestPageView.h"
#include "screens/test_section/results/ScoreAfterTest.h"
#include "services/test/GetListeningTest.h"
#include "services/test/TestTitle.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/MessageBar.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using core::Json;

namespace {

// Drives the notebook screen through a real server process that the whole suite shares. Each test
// stores one or more submissions for its own learner, opens the notebook on a screen host and
// checks its labels by object name and accessible name. The server process, the preferences file
// and the fetched test titles last for the whole suite; the learner, the provider state and the
// fake audio factory are renewed for each test. Submissions have to be saved before the notebook
// opens, and a server fault has to be set before the request it should hit.
state::TestAndQuizProvider &testState() { return state::Providers::get<state::TestAndQuizProvider>(); }

// One question of a submission: {3, 4, 0} is Question 3 answered with the fourth choice, shown as
// D, and scored 0 for wrong; a right answer scores 1. The score is not worked out from the choice,
// so the two must be written to agree with the test's key.
struct Answer {
    int number;
    int choice; // 1-4
    int score;
};

// Texts of the visible labels with an object name, in the order they show.
QStringList named(QWidget *root, const QString &objectName)
{
    // The accessible name is what gets collected, so the expected strings must match that and not
    // the drawn text. isVisibleTo(root) asks whether the widget would show if root were shown, so
    // a notebook covered by another screen can still be read.
    QStringList texts;
    for (auto *widget : root->findChildren<QWidget *>(objectName))
        if (widget->isVisibleTo(root))
            texts << widget->accessibleName();
    return texts;
}

// Holds one server for all its tests and gives each test a learner named after it. The helpers
// either prepare data on the server (submitted), read it back past the screens (serverRecords) or
// work the screens (open, button, answer).
class MistakeNotebook : public ::testing::Test {
protected:
    // Runs once before the first test. The server must be up and a learner signed in before the
    // titles are asked for. Two Reading titles are required because the failed-fetch test submits
    // answers to two different tests.
    static void SetUpTestSuite()
    {
        server = new support::DevServerProcess;
        ASSERT_TRUE(support::DevServerFixture::start(*server));
        prefs = new QTemporaryDir;
        // Points the preferences at a temporary file, so the suite neither reads nor changes a
        // real user's settings. It comes before the sign-in, so whatever the sign-in stores lands
        // in that file.
        core::PreferencesStore::setStorageFile(prefs->filePath(QStringLiteral("prefs.json")));
        ASSERT_TRUE(support::DevServerFixture::signIn("demo-learner-01", "Somchai"));
        const auto reading = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Reading")));
        const auto listening = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Listening")));
        ASSERT_GE(reading.size(), 2u);
        ASSERT_FALSE(listening.empty());
        readingTests = new std::vector<core::ActualTestTitleDataModel>(reading);
        listeningTest = new core::ActualTestTitleDataModel(listening.front());
    }

    static void TearDownTestSuite()
    {
        // The statics are raw pointers so that the process and the directory end here, at a known
        // moment, and not during static destruction. Deleting is harmless for those still null
        // when SetUpTestSuite stopped early.
        delete server;
        delete prefs;
        delete readingTests;
        delete listeningTest;
    }

    void SetUp() override
    {
        // Drops provider state left by an earlier test before this test's learner signs in.
        state::Providers::reset();
        support::TestEnvironment::services().publish(api::services::kAudioPlayer, &audio);
        // Each test is a learner of its own: the records of one never show in another.
        user = QStringLiteral("learner-")
               + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The user name is built from the test name, so renaming a test also gives it another
        // learner. For the first test it is
        // "learner-DrilledRightLeavesTheNotebookUntilANewWrongAttempt".
        ASSERT_TRUE(support::DevServerFixture::signIn(user, "Somchai"));
        server->clearFaults();
    }

    void TearDown() override
    {
        // The server outlives the test, so a fault without a count, such as the "hang" below, has
        // to be lifted here or it would reach the next test.
        server->clearFaults();
        // The registry holds the address of a member of this fixture. It is withdrawn before the
        // fixture is destroyed, so no later lookup can get a dangling pointer.
        support::TestEnvironment::services().publish(api::services::kAudioPlayer, nullptr);
        state::Providers::reset();
    }

    // The index must be 0 or 1: SetUpTestSuite guarantees no more than two titles, and neither the
    // index nor the optional link is checked here.
    static QString readingId(std::size_t index)
    {
        return core::TestLink::readingTestId(*(*readingTests)[index].detailsLink);
    }
    static QString listeningId() { return core::TestLink::listeningTestId(*listeningTest->detailsLink); }

    // A submitted full test, saved as its submit saves it.
    static void submitted(const QString &testId, const QString &part, const std::vector<Answer> &answers)
    {
        // Answers and scores go in two parallel arrays joined by title: {31, 2, 0} becomes
        // {"title": "Question 31", "choiceIndex": 2} in one and {"title": "Question 31", "score":
        // 0} in the other.
        Json answerList = Json::array();
        Json scoreList = Json::array();
        for (const auto &answer : answers) {
            const std::string title = "Question " + std::to_string(answer.number);
            answerList.push_back({{"title", title}, {"choiceIndex", answer.choice}});
            scoreList.push_back({{"title", title}, {"score", answer.score}});
        }
        // The save call below takes no test id as an argument, so the id is put into the
        // preferences first. The wait makes sure it is stored before the save starts.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::testId, testId));
        state::RecordAnswerProvider saver;
        ASSERT_EQ(QCoro::waitFor(saver.saveAnswerToCloud(answerList, part, scoreList, Json{{"userOnTime", ""}})),
                  QStringLiteral("success"));
    }

    // Every record of the learner, as the server holds them.
    static Json serverRecords()
    {
        // Asks through a fresh provider and not through the notebook, so the result does not
        // depend on what a screen holds. Listening records come before Reading ones, which keeps
        // two calls comparable with ==.
        state::RecordAnswerProvider reader;
        Json all = Json::array();
        for (const char *part : {"Listening", "Reading"})
            for (const auto &record : QCoro::waitFor(reader.getQuizAnswerFromCloud(QString::fromLatin1(part))))
                all.push_back(record.toJson());
        return all;
    }

    // The notebook as the Home entry opens it, once every test has arrived or failed.
    screens::MistakeNotebookView *open(support::ScreenHost &host)
    {
        // The push only starts the showing; the view is looked for until it appears among the top
        // screen's children. EXPECT macros are used because ASSERT macros cannot return from a
        // function with a result, so callers must check for null.
        host.push(new screens::MistakeNotebookScreen);
        screens::MistakeNotebookView *view = nullptr;
        EXPECT_EVENTUALLY_WITHIN((view = host.navigator()->top()->findChild<screens::MistakeNotebookView *>()), 10000);
        if (!view)
            return nullptr;
        // Waits for the records and then for each test they refer to. A failed fetch must also
        // stop counting as waiting, or this would run into its 30 second limit. A test that hangs
        // cannot use this helper.
        EXPECT_EVENTUALLY_WITHIN(view->notebook()->recordsRead() && view->notebook()->waitingTests() == 0, 30000);
        return view;
    }

    // Finds the first button with exactly this accessible name that is not hidden within root, or
    // null when there is none.
    static QPushButton *button(QWidget *root, const QString &accessibleName)
    {
        for (auto *button : root->findChildren<QPushButton *>())
            if (button->accessibleName() == accessibleName && button->isVisibleTo(root))
                return button;
        return nullptr;
    }

    // Chooses the right or a wrong answer of the drill question titled `title`.
    static void answer(QWidget *page, const QString &title, bool right)
    {
        // Looks through the question views of the whole page and matches the title exactly, so
        // "Question 3" does not pick "Question 31". The function returns void because ASSERT_NE
        // and FAIL leave it with a plain return.
        for (auto *question : page->findChildren<screens::QuestionView *>()) {
            if (question->question().titleText() != title)
                continue;
            // The key counts from 1 and the choice boxes from 0, so key 4 becomes box 3. A
            // question without a key is treated as if its first choice were right.
            const int correct = int(question->question().correctIndex().value_or(1)) - 1;
            auto *choices = question->findChild<screens::ChoiceListView *>();
            ASSERT_NE(choices, nullptr);
            // The wrong box is (correct + 1) % 3: box 0 gives 1, 1 gives 2, 2 gives 0 and 3 gives
            // 1. It never equals the right box and stays within the first three, so it also works
            // for questions with only three choices.
            QTest::mouseClick(choices->box(right ? correct : (correct + 1) % 3), Qt::LeftButton);
            return;
        }
        FAIL() << "no question " << title.toStdString();
    }

    // Built in SetUpTestSuite and shared by all tests; null until then.
    inline static support::DevServerProcess *server = nullptr;
    inline static QTemporaryDir *prefs = nullptr;
    inline static std::vector<core::ActualTestTitleDataModel> *readingTests = nullptr;
    inline static core::ActualTestTitleDataModel *listeningTest = nullptr;
    // Belongs to one test, so the players recorded in it start out empty each time.
    support::FakeAudioPlayerFactory audio;
    QString user;
};

TEST_F(MistakeNotebook, DrilledRightLeavesTheNotebookUntilANewWrongAttempt)
{
    const QString test = readingId(0);
    const QString name = *(*readingTests)[0].displayTitle;
    // Question 2: wrong, then right; question 47: right, then wrong; 3 and 31 wrong twice.
    // The choices agree with the test's key (2 and 3: C, 31 and 47: D).
    submitted(test, "Reading", {{2, 1, 0}, {3, 1, 0}, {31, 2, 0}, {47, 4, 1}});
    submitted(test, "Reading", {{2, 3, 1}, {3, 4, 0}, {31, 2, 0}, {47, 1, 0}});

    // Of the two attempts the later one counts: Question 2 went from wrong to right and is out,
    // and Question 47 went from right to wrong and is in. That leaves 3, 31 and 47, one for each
    // part.
    support::ScreenHost host;
    auto *view = open(host);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(named(view, "partHeading"), (QStringList{"พาร์ท 5 · 1 ข้อ", "พาร์ท 6 · 1 ข้อ", "พาร์ท 7 · 1 ข้อ"}));
    const QStringList rows = named(view, "mistakeRow");
    ASSERT_EQ(rows.size(), 3);
    // Question 3 was answered A at first and D the second time; the row shows the D of the later
    // attempt beside the key, C.
    EXPECT_TRUE(rows[0].startsWith(name + " · Question 3 · ตอบ D · เฉลย C")) << rows[0].toStdString();
    EXPECT_TRUE(rows[2].startsWith(name + " · Question 47 · ตอบ A · เฉลย D")) << rows[2].toStdString();
    EXPECT_EQ(named(view, "masteredCount"), QStringList{"เก่งขึ้นแล้ว 0 ข้อ"});
    EXPECT_TRUE(named(view, "testNotFetched").isEmpty());
    host.screenshot(QStringLiteral("mistakes-notebook"));

    const Json before = serverRecords();
    // Two submissions of the same test leave one record. The record count alone would therefore
    // not reveal a further save, which is why the save requests are counted and the contents
    // compared as well.
    ASSERT_EQ(before.size(), 1u);
    const int savesBefore = int(server->log().count("answer-and-score/save"));

    // Drill part 6: its one question, with its passage, answered right.
    QTest::mouseClick(button(view, "ฝึกข้อที่ผิด พาร์ท 6"), Qt::LeftButton);
    // The cast gives null if the click opened some other screen, so this also checks that the
    // drill is what opened.
    auto *drill = qobject_cast<screens::MistakeDrillPage *>(host.navigator()->top());
    ASSERT_NE(drill, nullptr);
    // The mode is kept in the shared test state, where the screens that the drill reuses from a
    // full test can read it.
    EXPECT_EQ(testState().actionType, core::ActionType::mistakeDrill);
    auto *pages = drill->findChild<screens::TestPageView *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1);
    // The image field can hold the text "nil", which would mean that the drilled question came
    // without its passage.
    const auto passage = drill->findChild<screens::QuestionView *>()->question().imgURL1;
    EXPECT_NE(core::json_fields::textOrEmpty(passage), QStringLiteral("nil"));
    answer(drill, "Question 31", true);
    host.screenshot(QStringLiteral("mistakes-drill"));
    QTest::mouseClick(drill->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
    // Submitting puts the score screen on top while the notebook stays below it in the stack. That
    // is why the view found earlier is still valid and can be seen to drop part 6 without being
    // reopened.
    EXPECT_NE(qobject_cast<screens::ScoreAfterTest *>(host.navigator()->top()), nullptr);
    EXPECT_EVENTUALLY(named(view, "partHeading") == (QStringList{"พาร์ท 5 · 1 ข้อ", "พาร์ท 7 · 1 ข้อ"}));
    EXPECT_EQ(named(view, "masteredCount"), QStringList{"เก่งขึ้นแล้ว 1 ข้อ"});

    // Nothing of the drill reached the server: no save was sent and the records are as they were.
    QTest::qWait(500);
    // The absence of a request cannot be waited for, so the half second before this gives a stray
    // save time to show up. A message bar would mean that the drill had something to report.
    EXPECT_EQ(ui::MessageBar::current(host.window()), nullptr);
    EXPECT_EQ(int(server->log().count("answer-and-score/save")), savesBefore);
    EXPECT_EQ(serverRecords(), before);

    // A fresh showing (as after a restart) reads the mark from the preferences store.
    host.navigator()->popUntil(host.navigator()->screens().first());
    // The pop removed the earlier notebook, so the old pointer must not be used again; open builds
    // a new screen and returns its view.
    view = open(host);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(named(view, "partHeading"), (QStringList{"พาร์ท 5 · 1 ข้อ", "พาร์ท 7 · 1 ข้อ"}));
    EXPECT_EQ(named(view, "masteredCount"), QStringList{"เก่งขึ้นแล้ว 1 ข้อ"});

    // A later full test gets it wrong again: it is back.
    submitted(test, "Reading", {{31, 1, 0}});
    host.navigator()->popUntil(host.navigator()->screens().first());
    view = open(host);
    ASSERT_NE(view, nullptr);
    // The new attempt answered only Question 31, yet parts 5 and 7 keep their mistakes: a question
    // missing from a later attempt keeps its earlier result. The mastered count falls back to 0
    // because the mark no longer holds for Question 31.
    EXPECT_EQ(named(view, "partHeading"), (QStringList{"พาร์ท 5 · 1 ข้อ", "พาร์ท 6 · 1 ข้อ", "พาร์ท 7 · 1 ข้อ"}));
    EXPECT_EQ(named(view, "masteredCount"), QStringList{"เก่งขึ้นแล้ว 0 ข้อ"});
}

TEST_F(MistakeNotebook, ATestThatCannotBeFetchedLeavesOnlyItsQuestionsOut)
{
    // The two tests get different numbers of mistakes, two and one, so the number of rows tells
    // which test arrived.
    submitted(readingId(0), "Reading", {{1, 2, 0}, {2, 1, 0}});
    submitted(readingId(1), "Reading", {{5, 1, 0}});
    // The first Reading test asked for fails; the other arrives.
    ASSERT_TRUE(server->setFault("/v2/test-and-quiz/test/reading-test/get-reading-test", "status:500", 1));

    support::ScreenHost host(QSize(1024, 600));
    auto *view = open(host);
    ASSERT_NE(view, nullptr);
    // The fault hits a single request, and which of the two tests asks first is not fixed. The
    // test reads the failed one from the screen and derives what it expects from that.
    const QStringList failed = named(view, "testNotFetched");
    ASSERT_EQ(failed.size(), 1);
    const bool firstFailed = failed[0].contains(*(*readingTests)[0].displayTitle);
    const QString arrived = *(*readingTests)[firstFailed ? 1 : 0].displayTitle;
    EXPECT_TRUE(failed[0].contains(*(*readingTests)[firstFailed ? 0 : 1].displayTitle)) << failed[0].toStdString();
    const QStringList rows = named(view, "mistakeRow");
    // If the first test failed, only Question 5 of the second is left, one row; otherwise
    // Questions 1 and 2 of the first remain, two rows.
    ASSERT_EQ(rows.size(), firstFailed ? 1 : 2);
    for (const auto &row : rows)
        EXPECT_TRUE(row.startsWith(arrived)) << row.toStdString();
    host.screenshot(QStringLiteral("mistakes-test-not-fetched"));
}

TEST_F(MistakeNotebook, ArrivedTestsShowWhileAnotherIsStillOnItsWay)
{
    submitted(listeningId(), "Listening", {{8, 1, 0}});
    submitted(readingId(0), "Reading", {{12, 1, 0}});
    // The Listening test does not answer: the tests are asked for together, so the
    // Reading one shows beside the line about the one still on its way.
    ASSERT_TRUE(server->setFault("/v2/test-and-quiz/test/listening-test/get-listening-test", "hang"));

    support::ScreenHost host;
    // The open helper is not used here: it waits until no test is outstanding, which cannot happen
    // while the Listening request hangs.
    host.push(new screens::MistakeNotebookScreen);
    screens::MistakeNotebookView *view = nullptr;
    EXPECT_EVENTUALLY_WITHIN((view = host.navigator()->top()->findChild<screens::MistakeNotebookView *>()), 10000);
    ASSERT_NE(view, nullptr);
    // Waits for the row itself, since the Reading test can arrive some time after the view
    // appears.
    EXPECT_EVENTUALLY_WITHIN(named(view, "mistakeRow").size() == 1, 30000);
    EXPECT_TRUE(named(view, "mistakeRow").value(0).contains("Question 12"));
    // Exactly one test is still outstanding, so the row did not appear because the Listening test
    // was given up.
    EXPECT_EQ(view->notebook()->waitingTests(), 1);
    ASSERT_NE(view->findChild<QWidget *>("testsArriving"), nullptr);
    EXPECT_TRUE(view->findChild<QWidget *>("testsArriving")->isVisibleTo(view));
    host.screenshot(QStringLiteral("mistakes-arriving"));
}

TEST_F(MistakeNotebook, AListeningDrillPlaysEachPagesOwnClip)
{
    submitted(listeningId(), "Listening", {{8, 1, 0}, {33, 2, 0}});
    // Fetches the same test directly to learn which clips to expect, so no clip address is written
    // into this test. The loop keeps the order of the content, which makes clips[0] the one for
    // Question 8.
    const auto content = QCoro::waitFor(services::GetListeningTest::getListeningTest(*listeningTest->detailsLink));
    ASSERT_FALSE(content.empty());
    QStringList clips;
    for (const auto &section : content)
        for (const auto &question : section.quizDetails)
            if (question.titleText() == "Question 8" || question.titleText() == "Question 33")
                clips << core::json_fields::textOrEmpty(question.questionAudio);
    ASSERT_EQ(clips.size(), 2);

    support::ScreenHost host;
    auto *view = open(host);
    ASSERT_NE(view, nullptr);
    // Part 2 comes before part 3.
    QTest::mouseClick(button(view, "ฝึกข้อที่ผิดทั้งหมด"), Qt::LeftButton);
    auto *drill = qobject_cast<screens::MistakeDrillPage *>(host.navigator()->top());
    ASSERT_NE(drill, nullptr);
    // The two questions come from different parts, so each gets a page of its own.
    EXPECT_EQ(drill->findChild<screens::TestPageView *>()->pageCount(), 2);
    QTest::mouseClick(drill->topBar()->findChild<QToolButton *>(QStringLiteral("playButton")), Qt::LeftButton);
    // Pressing play brings up a button to confirm the start, which is searched for in the whole
    // window because it need not lie inside the drill page. The loop stops after the click, since
    // the click may remove buttons that are still in the list.
    for (auto *action : host.window()->findChildren<QPushButton *>())
        if (action->text() == QStringLiteral("เริ่มทำข้อสอบ") && action->isVisible()) {
            QTest::mouseClick(action, Qt::LeftButton);
            break;
        }
    ASSERT_FALSE(audio.players.isEmpty());
    // Takes the player made last and keeps it, so the check below shows that one player got both
    // clips.
    auto *player = audio.players.last().data();
    ASSERT_NE(player, nullptr);
    drill->findChild<screens::TestPageView *>()->showNextPage();
    // Play is pressed only once; the second clip has to start from the page change. The filter
    // drops other calls to the player, and the equality also rules out a clip played twice.
    EXPECT_EQ(player->calls.filter("play "), (QStringList{"play " + clips[0], "play " + clips[1]}));

    // Answered wrong: nothing is mastered.
    answer(drill, "Question 8", false);
    QTest::mouseClick(drill->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(named(view, "masteredCount") == QStringList{"เก่งขึ้นแล้ว 0 ข้อ"});
    // Both rows stay: Question 8 was answered wrong again, and Question 33 was left unanswered in
    // the drill.
    EXPECT_EQ(named(view, "mistakeRow").size(), 2);
}

} // namespace
