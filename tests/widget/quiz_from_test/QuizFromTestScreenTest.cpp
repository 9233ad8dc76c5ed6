// The grids of a test taken section by section, against the real dev server: the
// sections not yet taken, the finished ones with their scores, the choice a card opens,
// taking a section until it leaves the grid, and deleting a section's record.
#include "AppState.h"
#include "DialogActions.h"
#include "DevServerFixture.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/quiz_from_test/GetTestDataFuture.h"
#include "screens/quiz_from_test/QuizFromTestCollectionView.h"
#include "screens/quiz_from_test/QuizFromTestScreen.h"
#include "screens/quiz_from_test/QuizFromTestSection.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/ReadingTopBar.h"
#include "screens/test_section/TestPageView.h"
#include "services/test/TestTitle.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/CardGrid.h"
#include "ui/IconButton.h"
#include "ui/MessageBar.h"
#include "ui/ModalOverlay.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace quintavel;
namespace support = quintavel::testing;
using support::pressInDialog;
using core::Json;
using quintavel::testing::testState;

namespace {

// The actions of the dialog on top, left to right.
QStringList dialogActions(QWidget *window)
{
    // With no overlay open the list stays empty, so a comparison with the expected labels fails
    // rather than reading a dialog that is not there.
    QStringList texts;
    const auto overlays = ui::ModalOverlay::openOverlays(window);
    if (!overlays.isEmpty())
        for (auto *button : overlays.last()->findChildren<QPushButton *>())
            texts << button->text();
    return texts;
}

// The cards a grid screen shows once its fetch has answered.
QList<ui::CardButton *> cardsOf(QWidget *screen)
{
    // The cast gives null for a null pointer or another kind of screen, and the content is read
    // only in the Content state. An empty list can therefore mean "not loaded yet" as well as "no
    // cards"; callers that must tell these apart ask loaded().
    auto *grid = qobject_cast<screens::QuizFromTestScreen *>(screen);
    if (!grid || grid->content()->state() != ui::FutureView::State::Content)
        return {};
    return grid->content()->current()->findChildren<ui::CardButton *>();
}

// Accessible names carry a prefix before the section's key: "Quiz " on the grid of untaken
// sections, "Score 4 " and the like on the finished one.
QStringList cardNames(QWidget *screen)
{
    QStringList names;
    for (auto *card : cardsOf(screen))
        names << card->accessibleName();
    return names;
}

// True only for a grid screen whose fetch has succeeded, so it can be polled both after the first
// push and after a return to the grid.
bool loaded(QWidget *screen)
{
    auto *grid = qobject_cast<screens::QuizFromTestScreen *>(screen);
    return grid && grid->content()->state() == ui::FutureView::State::Content;
}

// Builds a record's score list in which the first `right` questions score 1 and the rest 0, with
// titles numbered from `first`. For example scores(4, 6, 1) gives Question 1 to Question 6, with 1
// for the first four and 0 for the last two.
Json scores(int right, int asked, int first)
{
    Json list = Json::array();
    for (int i = 0; i < asked; ++i)
        list.push_back({{"title", "Question " + std::to_string(first + i)}, {"score", i < right ? 1 : 0}});
    return list;
}

// The dev server, the preferences file and one catalogue entry per part are made once for the
// suite, while the providers, the user id and the audio factory are fresh for each test.
class QuizFromTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // An ASSERT here leaves only this function, so whatever was not yet reached keeps its null
        // pointer. The storage file is switched to the temporary directory before the sign-in and
        // before any test stores a value.
        server = new support::DevServerProcess;
        ASSERT_TRUE(support::DevServerFixture::start(*server));
        prefs = new QTemporaryDir;
        core::PreferencesStore::setStorageFile(prefs->filePath(QStringLiteral("prefs.ini")));
        ASSERT_TRUE(support::DevServerFixture::signIn("demo-learner-01", "Somchai"));
        // The real catalogue is asked for both parts and its first entry is kept for each; the
        // emptiness checks must come before front(), which is undefined on an empty list.
        const auto listening = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Listening")));
        const auto reading = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Reading")));
        ASSERT_FALSE(listening.empty());
        ASSERT_FALSE(reading.empty());
        listeningEntry = new core::ActualTestTitleDataModel(listening.front());
        readingEntry = new core::ActualTestTitleDataModel(reading.front());
    }

    // Deleting null does nothing, so this also works when the suite's set-up stopped halfway.
    static void TearDownTestSuite()
    {
        delete server;
        delete prefs;
        delete listeningEntry;
        delete readingEntry;
    }

    void SetUp() override
    {
        // The providers are reset before any state is written, so the action type set below
        // belongs to the state the test goes on to use.
        state::Providers::reset();
        support::TestEnvironment::services().publish(api::services::kAudioPlayer, &audio);
        // Each test is a learner of its own, so records of one do not show in another.
        const QString user = QStringLiteral("learner-") + QString::fromLatin1(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, user));
        testState().actionType = core::ActionType::quizFromTest; // as the start dialog's split action sets it
    }

    void TearDown() override
    {
        // The factory is a member of the test object, so it is withdrawn before that object is
        // destroyed.
        support::TestEnvironment::services().publish(api::services::kAudioPlayer, nullptr);
        state::Providers::reset();
    }

    // The catalogue's choice of a test, its detail page, and the split action's grid.
    screens::QuizFromTestScreen *openGrid(support::ScreenHost &host, const core::ActualTestTitleDataModel &entry,
                                          core::TestPart part)
    {
        // Part and current test are written before the screen is built, in the order a learner
        // would choose them. The plain "detail" page below the grid is there so that a delete has
        // a page to go back to.
        testState().testPart = part;
        testState().currentTest = {entry};
        auto *detail = new QWidget;
        detail->setObjectName(QStringLiteral("detail"));
        host.push(detail);
        auto *grid = new screens::QuizFromTestScreen(entry, false);
        host.push(grid);
        // The wait is long because a real server answers. It is an EXPECT because gtest's ASSERT
        // macros need a function returning void.
        EXPECT_EVENTUALLY_WITHIN(loaded(grid), 30000);
        return grid;
    }

    // Stores a finished section as the app would, with no answers and an untimed clock map. The
    // saver is not handed the test id; it is put in the preferences first. A failed ASSERT ends
    // this helper but not the calling test.
    static void saveRecord(const QString &testId, const QString &key, const Json &scoreList)
    {
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::testId, testId));
        state::RecordAnswerProvider saver;
        ASSERT_EQ(QCoro::waitFor(saver.saveQuizFromTestToCloud(
                      Json::array(), key, scoreList, Json{{"userOnTime", "UserOnTimeReading.notTimer"}, {"timeUse", ""}, {"expectedTime", ""}})),
                  QStringLiteral("success"));
    }

    // Asks the server again on each call through a reader of its own, so the result does not
    // depend on what the screens have loaded.
    static QStringList recordIds()
    {
        state::RecordAnswerProvider reader;
        QStringList ids;
        for (const auto &record : QCoro::waitFor(reader.getQuizFromTestCloud()))
            ids << record.id;
        return ids;
    }

    // The members are static because the suite's set-up has no test object to store them in, and
    // inline so that they can be defined here in the class.
    inline static support::DevServerProcess *server = nullptr;
    inline static QTemporaryDir *prefs = nullptr;
    inline static core::ActualTestTitleDataModel *listeningEntry = nullptr;
    inline static core::ActualTestTitleDataModel *readingEntry = nullptr;
    support::FakeAudioPlayerFactory audio;
};

// Follows three saved records through both grids: one matching a section, one with an older id and
// one matching no section. It then opens the answers, meets the missing section and deletes a
// record.
TEST_F(QuizFromTest, FinishedSectionsMoveToTheFlagWithTheirScoresAndTheirRecordsCanBeDeleted)
{
    // The test id is worked out from the entry's link, which must be set, since the optional is
    // read without a check.
    const QString testId = core::TestLink::listeningTestId(*listeningEntry->detailsLink);
    // The records are saved before the grid opens, because the grid decides which sections to
    // leave out from the records it reads while loading.
    saveRecord(testId, "Question 1 - Question 6", scores(4, 6, 1));
    saveRecord(testId, "Question 15 - Question 21", scores(7, 7, 15)); // an id of an older layout
    saveRecord(testId, "Question 1 - Question 5", scores(1, 5, 1));    // no section has this key

    support::ScreenHost host;
    auto *grid = openGrid(host, *listeningEntry, core::TestPart::listening);
    QStringList names = cardNames(grid);
    // An assertion, since first() below needs a card; on failure the message lists the names
    // found.
    ASSERT_EQ(names.size(), 27) << names.join('|').toStdString();
    EXPECT_EQ(names.first(), "Quiz Question 7 - Question 12");
    // The dash after "Question 1 " keeps the pattern from hitting sections such as Question 13,
    // which also begin with a 1.
    EXPECT_TRUE(names.filter(QRegularExpression("Question 1 - |Question 15 - Question 21")).isEmpty());
    EXPECT_EQ(grid->findChild<ui::CardGrid *>()->columnCount(), 3);
    host.screenshot(QStringLiteral("quiz-from-test-grid"));

    // An untaken section offers "do the quiz", "see the answers" and "cancel". Cancelling keeps
    // the grid on top, which the click on the flag needs.
    QTest::mouseClick(cardsOf(grid).first(), Qt::LeftButton);
    EXPECT_EQ(dialogActions(host.window()), (QStringList{"ทำควิซ", "ดูเฉลย", "ยกเลิก"}));
    pressInDialog(host.window(), "ยกเลิก");

    // The flag: the finished sections, in the order they were first saved.
    QTest::mouseClick(grid->findChild<ui::IconButton *>(QStringLiteral("flagButton")), Qt::LeftButton);
    // The flag opens another screen of the same class on top of the first, so the cast alone
    // cannot tell them apart; finishedMode() does.
    auto *finished = qobject_cast<screens::QuizFromTestScreen *>(host.navigator()->top());
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->finishedMode());
    EXPECT_EVENTUALLY_WITHIN(loaded(finished), 30000);
    // The score is the sum of the list saved above, 4 for scores(4, 6, 1). Question 1 - Question 5
    // is listed though the test has no such section, while the record with the older id shows on
    // neither grid.
    EXPECT_EQ(cardNames(finished), (QStringList{"Score 4 Question 1 - Question 6", "Score 1 Question 1 - Question 5"}));
    host.screenshot(QStringLiteral("quiz-from-test-finished"));

    // Its answers: the section of the record's key, the Listening bar over its one page.
    QTest::mouseClick(cardsOf(finished)[0], Qt::LeftButton);
    // For a finished section "delete the record" takes the place of "do the quiz".
    EXPECT_EQ(dialogActions(host.window()), (QStringList{"ดูเฉลย", "ลบบันทึก", "ยกเลิก"}));
    pressInDialog(host.window(), "ดูเฉลย");
    auto *section = qobject_cast<screens::QuizFromTestSection *>(host.navigator()->top());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(testState().testStatus, core::TestStatus::onlySeeAnswer);
    auto *pages = section->findChild<screens::TestPageView *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1);
    // Questions 1 to 6 share the one page, so six choice lists are expected there, and they may
    // appear after the page itself.
    EXPECT_EVENTUALLY_EQ(int(section->findChildren<screens::ChoiceListView *>().size()), 6);
    QTest::mouseClick(section->topBar()->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_EQ(host.navigator()->top(), finished);

    // A record whose section the test does not have: said plainly, with a way back.
    QTest::mouseClick(cardsOf(finished)[1], Qt::LeftButton);
    // Nothing stops the learner from asking for the answers of this record; the section screen
    // opens all the same and has to explain itself.
    pressInDialog(host.window(), "ดูเฉลย");
    section = qobject_cast<screens::QuizFromTestSection *>(host.navigator()->top());
    ASSERT_NE(section, nullptr);
    auto *missing = section->findChild<QLabel *>(QStringLiteral("missingSection"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isVisible());
    // The message replaces the pages; it is not laid over them.
    EXPECT_EQ(section->findChild<screens::TestPageView *>(), nullptr);
    host.screenshot(QStringLiteral("quiz-from-test-missing-section"));
    QTest::mouseClick(section->findChild<QPushButton *>(QStringLiteral("closeMissing")), Qt::LeftButton);
    EXPECT_EQ(host.navigator()->top(), finished);

    // A confirmed delete goes back past both grids to the test's detail page.
    QTest::mouseClick(cardsOf(finished)[0], Qt::LeftButton);
    // The first press opens a second dialog whose confirming button has the same label, so the
    // label alone does not show which dialog is open. The list of two actions checked next, where
    // the first dialog had three, proves that the confirmation is on top before it is pressed.
    pressInDialog(host.window(), "ลบบันทึก");
    EXPECT_EQ(dialogActions(host.window()), (QStringList{"ลบบันทึก", "ยกเลิก"}));
    host.screenshot(QStringLiteral("quiz-from-test-delete"));
    pressInDialog(host.window(), "ลบบันทึก");
    // The detail page must be on top at once, while the removal on the server is polled for up to
    // ten seconds.
    EXPECT_EQ(host.navigator()->top()->objectName(), "detail");
    EXPECT_EVENTUALLY_WITHIN(!recordIds().contains("Question 1 - Question 6"), 10000);
    // The delete must take only the record of the chosen card.
    EXPECT_TRUE(recordIds().contains("Question 1 - Question 5"));
}

// Takes the second card's section from start to saved record, working out its expected values from
// the card's name so that the test does not depend on how the server's test is divided.
TEST_F(QuizFromTest, ATakenSectionIsSavedUnderItsKeyAndLeavesTheGrid)
{
    support::ScreenHost host(QSize(1024, 600));
    auto *grid = openGrid(host, *readingEntry, core::TestPart::reading);
    const QStringList names = cardNames(grid);
    ASSERT_GE(names.size(), 2);
    // Cutting off "Quiz " leaves the key under which the record will be saved, for example
    // "Question 7 - Question 12".
    const QString key = names[1].mid(QStringLiteral("Quiz ").size());
    const QRegularExpressionMatch range = QRegularExpression("^Question (\\d+) - Question (\\d+)$").match(key);
    ASSERT_TRUE(range.hasMatch()) << key.toStdString();
    // Both ends count, hence the 1: Question 7 - Question 12 gives 12 - 7 + 1 = 6 questions, and
    // so a countdown of 240 seconds below.
    const int questions = range.captured(2).toInt() - range.captured(1).toInt() + 1;

    QTest::mouseClick(cardsOf(grid)[1], Qt::LeftButton);
    pressInDialog(host.window(), "ทำควิซ");
    auto *section = qobject_cast<screens::QuizFromTestSection *>(host.navigator()->top());
    ASSERT_NE(section, nullptr);
    // The key travels in the shared state as the quiz title.
    EXPECT_EQ(testState().quizTitle, key);
    EXPECT_EQ(testState().testStatus, core::TestStatus::newTest);
    auto *bar = qobject_cast<screens::ReadingTopBar *>(section->topBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->countdownSeconds(), 40 * questions);

    // The choice lists are waited for, since the click below takes the first of them without a
    // check.
    EXPECT_EVENTUALLY_WITHIN(!section->findChildren<screens::ChoiceListView *>().isEmpty(), 10000);
    QTest::mouseClick(section->findChildren<screens::ChoiceListView *>().first()->box(0), Qt::LeftButton);
    // One box was chosen, so one answer is held; the remaining questions are submitted unanswered.
    const Json answers = testState().userAnswers;
    ASSERT_EQ(answers.size(), 1u);
    host.screenshot(QStringLiteral("quiz-from-test-section-reading"));
    QTest::mouseClick(section->findChild<QPushButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
    // The bar may not be there yet or may show another text, so the pointer is tested before its
    // text on every poll. The text awaited says that the answers were saved.
    EXPECT_EVENTUALLY_WITHIN(ui::MessageBar::current(host.window())
                                 && ui::MessageBar::current(host.window())->text() == QStringLiteral("บันทึกคำตอบสำเร็จ"),
                             10000);
    EXPECT_TRUE(recordIds().contains(key));

    // Back from the results to the page, and closed: the grid reads the records again.
    host.navigator()->popUntil(section);
    // The results lie above the section page, so popUntil has to uncover it before its own close
    // button can be used.
    QTest::mouseClick(section->topBar()->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    ASSERT_EQ(host.navigator()->top(), grid);
    // While the grid reloads, cardNames() is empty and trivially lacks the key. Asking for a
    // loaded, non-empty grid as well keeps the wait from ending on that moment.
    EXPECT_EVENTUALLY_WITHIN(loaded(grid) && !cardNames(grid).isEmpty() && !cardNames(grid).contains("Quiz " + key), 30000);
    // Exactly one card goes, so the save did not hide a neighbouring section.
    EXPECT_EQ(cardNames(grid).size(), names.size() - 1);
    EXPECT_EQ(grid->findChild<ui::CardGrid *>()->columnCount(), 3);
}

} // namespace
