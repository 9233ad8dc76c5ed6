// The vocabulary review as a learner uses it, against a scripted web site API, with a
// clock the test moves: each test is a learner of their own, with a database of their own.
#include "Eventually.h"
#include "FakeTextToSpeech.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/Clock.h"
#include "core/PreferencesStore.h"
#include "core/review/IntervalText.h"
#include "core/review/LearnerDatabase.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/home/HomePage.h"
#include "screens/review/ReviewCardFace.h"
#include "screens/review/ReviewPane.h"
#include "screens/review/ReviewStatsView.h"
#include "screens/review/VocabReviewScreen.h"
#include "screens/web_vocab/VocabQuizSummitBtn.h"
#include "screens/web_vocab/WebVocabListScreen.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "state/ReviewSession.h"
#include "state/VocabQuizProvider.h"
#include "ui/FutureView.h"
#include "ui/HomeCollectionView.h"
#include "ui/MessageBar.h"
#include "ui/ScoreTrendChart.h"
#include "ui/TabRow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace quintavel;
using core::review::CardState;
using core::review::Grade;
using core::review::LearnerDatabase;
using support = quintavel::testing::ScriptedHttpServer;

constexpr qint64 kMinute = core::review::FsrsScheduler::minuteMs;
constexpr qint64 kDay = core::review::FsrsScheduler::dayMs;

const QByteArray kMeaningPath = "/api/app/get-meaning";
const QByteArray kSavedWordsPath = "/api/app/saveword/get-saveword";
const QByteArray kWordsPath = "/api/app/get-vocab";

// The deck is reached through the providers and shared by the tests; what keeps them apart is the
// user id stored in SetUp.
state::ReviewDeck &deck() { return state::Providers::get<state::ReviewDeck>(); }

// Builds the saved-words reply: one word gives [{"data": [{"word": {"vocab": "agenda"}}]}], none
// gives an empty data list. Words go in unescaped, so they must not contain quotes or backslashes.
QByteArray savedWordsReply(const QStringList &words)
{
    QStringList items;
    for (const QString &w : words)
        items << QStringLiteral("{\"word\": {\"vocab\": \"%1\"}}").arg(w);
    return QStringLiteral("[{\"data\": [%1]}]").arg(items.join(QStringLiteral(", "))).toUtf8();
}

// Sets up one learner with a scripted server, a fake voice, a window and a clock that stands still
// until a test changes now. The server is held by pointer so that a test can take it away and go
// offline.
struct Review : ::testing::Test {
    std::unique_ptr<support> server = std::make_unique<support>();
    quintavel::testing::FakeTextToSpeech speech;
    std::unique_ptr<quintavel::testing::ScreenHost> host;
    // Nine in the morning local time, far enough from midnight that steps of a few minutes stay
    // within the same day.
    qint64 now = QDateTime(QDate(2026, 12, 16), QTime(9, 0)).toMSecsSinceEpoch();
    QString userId;

    void SetUp() override
    {
        // Static, so the number goes on from test to test and each one gets a user id, and with it
        // a database file, of its own.
        static int learners = 0;
        userId = QStringLiteral("review-learner-%1").arg(++learners);
        quintavel::testing::TestSettings::install(server->address(), server->address());
        quintavel::testing::TestEnvironment::services().publish(api::services::kTextToSpeech, &speech);
        // Waits until the id is stored, because the deck finds the learner's database through it.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, userId));
        // The source reads now through this fixture, so changing the member moves the program's
        // clock. TearDown has to remove it before the fixture is gone.
        core::Clock::setSource([this] { return now; });
        // Each word's meaning names the word, so the answer side shows whose it is.
        server->setResponder(kMeaningPath, [](const support::Received &r) {
            // Split at the quotes, the odd pieces are the quoted strings, so piece 5 is the third
            // quoted string of the request body. A change in the layout of the request would put
            // some other text here.
            const auto word = QString::fromUtf8(r.body).section(QLatin1Char('"'), 5, 5);
            return support::Reply::json(
                QStringLiteral(R"([{"entry": "%1", "pos": "noun", "translation": "ความหมายของ %1"}])").arg(word).toUtf8());
        });
        // Opening the review asks for the saved words. By default there are none, so a test that
        // adds its own words gets no further cards from the server.
        server->setReply(kSavedWordsPath, support::Reply::json(savedWordsReply({})));
        host = std::make_unique<quintavel::testing::ScreenHost>();
    }

    void TearDown() override
    {
        // The screens go first, while the clock they may ask and the server they may call are
        // still there.
        host.reset();
        core::Clock::setSource({});
    }

    // Blocks until the deck has the learner's database open, then gives that same database, so
    // tests see what the screens have written.
    std::shared_ptr<LearnerDatabase> database() { return QCoro::waitFor(deck().database()); }

    // Opens the review and returns once its session has started. Where the session cannot start,
    // as with a file of a newer layout, this wait would fail, so that test pushes the screen
    // itself.
    screens::VocabReviewScreen *openReview()
    {
        auto *screen = new screens::VocabReviewScreen;
        host->push(screen);
        EXPECT_EVENTUALLY(screen->session()->started());
        return screen;
    }

    // Empty when there is no card face or it is hidden, so an empty string also means that no card
    // is being asked.
    static QString shownWord(screens::VocabReviewScreen *screen)
    {
        auto *face = screen->pane()->face();
        return face && face->isVisible() ? face->wordLabel()->text() : QString();
    }

    // Sends the key where a real keyboard would, to the widget with the focus, and to the screen
    // if nothing has it. The keyboard tests therefore also check that the focus is in the right
    // place.
    static void key(screens::VocabReviewScreen *screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, key, modifiers);
    }
};

// Goes through a whole sitting without the mouse: show, grade, undo twice. Undo must restore the
// card's memory exactly and remove the log entry, not just show the card again.
TEST_F(Review, ByKeyboardAloneShowGradeAndUndoWithTheWaitEachGradeGives)
{
    deck().addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, core::review::CardSource::wordList);
    auto *screen = openReview();
    auto *pane = screen->pane();
    // The keys go to the focused widget, so nothing below works until the focus is on the pane or
    // inside it.
    EXPECT_EVENTUALLY(pane->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == pane);
    EXPECT_EQ(shownWord(screen), QStringLiteral("agenda"));
    EXPECT_EQ(pane->remaining()->text(), QStringLiteral("เหลือวันนี้ 2 คำ"));
    EXPECT_TRUE(pane->showAnswerButton()->isVisible());
    EXPECT_FALSE(pane->gradeButton(Grade::Again)->isVisible());
    EXPECT_FALSE(pane->face()->answerShown());

    // Space shows the answer: the meaning with its part of speech, and the waits.
    key(screen, Qt::Key_Space);
    EXPECT_TRUE(pane->face()->answerShown());
    // The meaning comes from the server, so the label is looked up after the view has its content.
    EXPECT_EVENTUALLY(pane->face()->meanings()->state() == ui::FutureView::State::Content);
    auto *meaning = pane->face()->findChild<QLabel *>(QStringLiteral("reviewMeaning"));
    ASSERT_TRUE(meaning);
    EXPECT_EQ(meaning->text(), QStringLiteral("(noun) ความหมายของ agenda"));
    const struct {
        Grade grade;
        const char *text;
    } waits[] = {{Grade::Again, "ลืม\n1 นาที"}, {Grade::Hard, "ยาก\n6 นาที"}, {Grade::Good, "จำได้\n10 นาที"}};
    for (const auto &wait : waits) {
        EXPECT_TRUE(pane->gradeButton(wait.grade)->isVisible());
        EXPECT_EQ(pane->gradeButton(wait.grade)->text(), QString::fromUtf8(wait.text));
        // The button breaks its text into two lines, while the accessible name has to read as one.
        EXPECT_EQ(pane->gradeButton(wait.grade)->accessibleName(), QString::fromUtf8(wait.text).replace('\n', ' '));
    }
    // Easy: days at once, eight give or take the spread.
    const QString easy = pane->gradeButton(Grade::Easy)->text();
    EXPECT_TRUE(easy == QStringLiteral("ง่าย\n7 วัน") || easy == QStringLiteral("ง่าย\n8 วัน")
                || easy == QStringLiteral("ง่าย\n9 วัน"))
        << easy.toStdString();
    host->screenshot(QStringLiteral("review-answer"));

    // 1 grades Again: the next card shows, front first.
    const auto agenda = database()->cardOf(QStringLiteral("agenda"));
    key(screen, Qt::Key_1);
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo"));
    EXPECT_FALSE(pane->face()->answerShown());
    EXPECT_EQ(database()->logCount(), 1);
    EXPECT_EQ(database()->cardOf(QStringLiteral("agenda"))->memory.state, CardState::Learning);

    // Enter shows, 3 grades Good; Ctrl+Z takes that grade back and shows memo again.
    key(screen, Qt::Key_Return);
    EXPECT_TRUE(pane->face()->answerShown());
    const auto memo = database()->cardOf(QStringLiteral("memo"));
    key(screen, Qt::Key_3);
    EXPECT_EQ(database()->logCount(), 2);
    // Good on a new card leads to a ten-minute wait and not yet to days, so the card is still in
    // Learning.
    EXPECT_EQ(database()->cardOf(QStringLiteral("memo"))->memory.state, CardState::Learning);
    key(screen, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(database()->logCount(), 1);
    // The whole memory is compared, not just the state, so an undo that left a changed due time
    // would fail here.
    EXPECT_EQ(database()->cardOf(QStringLiteral("memo"))->memory, memo->memory);
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo"));
    EXPECT_FALSE(pane->face()->answerShown());
    // And the first grade too, back to a new card.
    key(screen, Qt::Key_Z, Qt::ControlModifier);
    // Undo works backwards through the sitting: memo's grade went first, now agenda's. With the
    // log empty there is nothing more to take back and the button goes grey.
    EXPECT_EQ(database()->logCount(), 0);
    EXPECT_EQ(database()->cardOf(QStringLiteral("agenda"))->memory, agenda->memory);
    EXPECT_EQ(shownWord(screen), QStringLiteral("agenda"));
    EXPECT_FALSE(pane->undoButton()->isEnabled());
    // Grades do nothing before the answer shows.
    key(screen, Qt::Key_4);
    EXPECT_EQ(database()->logCount(), 0);
}

// Follows one card from Easy through being forgotten to Review again, with the clock moved by hand
// between the steps.
TEST_F(Review, ACardForgottenInReviewComesBackAfterItsRelearningStep)
{
    deck().addWords({QStringLiteral("invoice"), QStringLiteral("agenda"), QStringLiteral("memo")},
                    core::review::CardSource::wordList);
    auto db = database();
    // Set before the review opens, so the first queue is already built with a limit of one.
    db->setNewPerDay(1); // invoice alone is new today
    auto *screen = openReview();
    auto *pane = screen->pane();
    ASSERT_EQ(shownWord(screen), QStringLiteral("invoice"));
    pane->showAnswer();
    QTest::mouseClick(pane->gradeButton(Grade::Easy), Qt::LeftButton); // days at once
    // Easy skips the learning steps, so this is days ahead. The test later jumps the clock to
    // exactly this moment.
    const qint64 due = db->cardOf(QStringLiteral("invoice"))->memory.due;
    EXPECT_TRUE(pane->doneText()->isVisible());
    // A day's card comes with the start of its day.
    EXPECT_TRUE(pane->doneText()->text().contains(
        QStringLiteral("(อีก %1)").arg(core::review::intervalText(core::Clock::dayStart(due) - now))))
        << pane->doneText()->text().toStdString();
    EXPECT_TRUE(pane->doneText()->text().contains(QStringLiteral("คำใหม่ที่เหลือวันนี้ 0 คำ")));

    // When it falls due, with one new card a day: invoice comes first, and is forgotten.
    now = due;
    screen->session()->refresh();
    ASSERT_EQ(shownWord(screen), QStringLiteral("invoice"));
    pane->showAnswer();
    // A card already in Review that is forgotten waits 10 minutes, where a new card graded Again
    // waits 1.
    EXPECT_EQ(pane->gradeButton(Grade::Again)->text(), QStringLiteral("ลืม\n10 นาที"));
    QTest::mouseClick(pane->gradeButton(Grade::Again), Qt::LeftButton);
    EXPECT_EQ(db->cardOf(QStringLiteral("invoice"))->memory.state, CardState::Relearning);
    ASSERT_EQ(shownWord(screen), QStringLiteral("agenda")) << "today's new card meanwhile";
    pane->showAnswer();
    // Two minutes on, invoice's ten-minute step still has eight to run. agenda, graded Good now,
    // comes due at minute 12 and invoice at minute 10, so invoice is the one brought forward.
    now += 2 * kMinute;
    QTest::mouseClick(pane->gradeButton(Grade::Good), Qt::LeftButton);
    // Nothing else left: the relearning step comes back within the sitting, ahead of its time.
    EXPECT_EQ(shownWord(screen), QStringLiteral("invoice"));
    // Its step done, Good brings it back to days.
    now += 10 * kMinute;
    pane->showAnswer();
    QTest::mouseClick(pane->gradeButton(Grade::Good), Qt::LeftButton);
    EXPECT_EQ(db->cardOf(QStringLiteral("invoice"))->memory.state, CardState::Review);
    // One log entry for each grade of invoice: Easy, Again and Good.
    EXPECT_EQ(db->logOf(db->cardOf(QStringLiteral("invoice"))->id).size(), 3);
}

// Brings cards in from three sources and counts them: a word that is already a card must not
// become a second one, whichever source it comes from next.
TEST_F(Review, SavedWordsWordListsAndQuizMistakesBecomeCardsOnceAndHomeCountsThem)
{
    auto *home = new screens::HomePage;
    host->push(home);
    ui::EntryCard *vocabulary = home->list()->cards().at(2);
    // No cards yet, so the home entry has no note. The saved words are put on the server after
    // this check.
    EXPECT_EVENTUALLY(vocabulary->note().isEmpty());

    // Opening the review fetches the saved words: each becomes a card.
    server->setReply(kSavedWordsPath, support::Reply::json(savedWordsReply({"agenda", "memo", "invoice"})));
    auto *screen = openReview();
    EXPECT_EVENTUALLY_EQ(screen->session()->cardCount(), 3);
    EXPECT_EVENTUALLY(!shownWord(screen).isEmpty());
    screen->pane()->showAnswer();
    screen->pane()->grade(Grade::Good);

    // A word list, once its words arrive: only the words not carded yet.
    server->setReply(kWordsPath, support::Reply::json(
                                     R"([{"data": [{"word": "memo"}, {"word": "deadline"}, {"word": "agenda"},
                                                   {"word": "budget"}]}])"));
    auto *list = new screens::WebVocabListScreen(core::VocabTitleModel{QString(), QStringLiteral("toeic-office"),
                                                                       QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน")});
    host->push(list);
    // The button stays disabled until the words of the list have arrived, and a click before that
    // would add nothing.
    EXPECT_EVENTUALLY(list->reviewButton()->isEnabled());
    host->screenshot(QStringLiteral("review-word-list"));
    QTest::mouseClick(list->reviewButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(ui::MessageBar::current(list)
                      && ui::MessageBar::current(list)->text() == QStringLiteral("เพิ่มเข้าทบทวนแล้ว 2 คำ"));
    // A second click finds every word carded and gets a different message; the count stays at 3 +
    // 2 = 5.
    QTest::mouseClick(list->reviewButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(ui::MessageBar::current(list)
                      && ui::MessageBar::current(list)->text() == QStringLiteral("คำในรายการนี้อยู่ในการทบทวนแล้ว"));
    EXPECT_EQ(database()->cardCount(), 5);

    // The quiz: a wrong pick cards the right word; a right one does not.
    auto &quiz = state::Providers::get<state::VocabQuizProvider>();
    // The right word is put at index 0 of the choices, so 1 is a wrong pick and 0 the right one.
    // Making no choice counts as a mistake too.
    const struct {
        int chosen;
        bool carded;
    } picks[] = {{1, true}, {0, false}, {state::VocabQuizProvider::noChoice, true}};
    int word = 0;
    for (const auto &pick : picks) {
        const QString answer = QStringLiteral("quizword%1").arg(++word);
        // The quiz state is shared and submitting marks it as submitted, so it is opened again
        // before each pick.
        quiz.isSubmitted = false;
        quiz.choices = {answer, QStringLiteral("other1"), QStringLiteral("other2")};
        quiz.answer = answer;
        quiz.chosenIndex = pick.chosen;
        screens::VocabQuizSummitBtn submit;
        submit.click();
        EXPECT_EQ(database()->cardOf(answer).has_value(), pick.carded) << answer.toStdString();
    }
    quiz.isSubmitted = false;
    // quizword1 and quizword3 were added to the five, quizword2 was not.
    EXPECT_EQ(database()->cardCount(), 7);

    // Home: the cards due today, new ones counted up to today's twenty.
    host->navigator()->pop();
    host->navigator()->pop();
    ASSERT_EQ(host->navigator()->top(), home);
    // A count that could not be read becomes -1, which cannot be taken for "nothing due".
    const int due = QCoro::waitFor(deck().dueCount()).value_or(-1);
    EXPECT_EQ(due, 7); // seven cards, agenda graded Good coming back in 10 minutes, today
    // The quiz words were added while home was covered. The notice makes home count again.
    deck().notifyListeners();
    EXPECT_EVENTUALLY_EQ(vocabulary->note(), QStringLiteral("ทบทวน 7 คำ"));
    EXPECT_EQ(vocabulary->accessibleName(), QStringLiteral("คำศัพท์"));
    EXPECT_EQ(vocabulary->accessibleDescription(), QStringLiteral("ทบทวน 7 คำ"));
    host->screenshot(QStringLiteral("review-home-due"));
    // Graded Easy, agenda is days away: it leaves today's count.
    now += 11 * kMinute;
    screen = openReview();
    ASSERT_EQ(shownWord(screen), QStringLiteral("agenda"));
    screen->pane()->showAnswer();
    screen->pane()->grade(Grade::Easy);
    host->navigator()->pop();
    // No notice is sent by hand this time: home must pick up the new count by itself after the
    // grade.
    EXPECT_EVENTUALLY_EQ(vocabulary->note(), QStringLiteral("ทบทวน 6 คำ"));
}

// Taking a word off the saved list must not cost the learner its progress, so the card is
// suspended and not deleted, and it picks up where it was.
TEST_F(Review, AWordNoLongerSavedIsSuspendedWithItsHistoryAndComesBackWhenSavedAgain)
{
    server->setReply(kSavedWordsPath, support::Reply::json(savedWordsReply({"agenda", "memo"})));
    auto *screen = openReview();
    EXPECT_EVENTUALLY_EQ(screen->session()->cardCount(), 2);
    EXPECT_EVENTUALLY_EQ(shownWord(screen), QStringLiteral("agenda"));
    screen->pane()->showAnswer();
    // Easy gives the card a log entry and a due time days ahead, so there is something to lose.
    screen->pane()->grade(Grade::Easy);
    auto db = database();
    const auto graded = db->cardOf(QStringLiteral("agenda"));
    // The saved words are fetched on opening, so the review is closed before the server's list
    // changes and opened again afterwards.
    host->navigator()->pop();

    server->setReply(kSavedWordsPath, support::Reply::json(savedWordsReply({"memo"})));
    screen = openReview();
    EXPECT_EVENTUALLY(db->cardOf(QStringLiteral("agenda"))->suspended);
    EXPECT_EQ(db->logOf(graded->id).size(), 1);
    // A day past the time agenda falls due, so suspension is the one reason left for it not to
    // show.
    now = graded->memory.due + kDay;
    screen->session()->refresh();
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo")) << "agenda is due, but suspended";
    host->navigator()->pop();

    // A reply that fails changes nothing; saved again, agenda is back as it was.
    server->setReply(kSavedWordsPath, support::Reply::json("[{\"data\": [{\"word\": {}}]}]"));
    screen = openReview();
    // memo alone: a suspended card is not counted as due.
    EXPECT_EVENTUALLY_EQ(QCoro::waitFor(deck().dueCount()).value_or(-1), 1);
    EXPECT_TRUE(db->cardOf(QStringLiteral("agenda"))->suspended);
    host->navigator()->pop();
    server->setReply(kSavedWordsPath, support::Reply::json(savedWordsReply({"memo", "agenda"})));
    screen = openReview();
    EXPECT_EVENTUALLY(!db->cardOf(QStringLiteral("agenda"))->suspended);
    // The same memory as after the grade, so the time spent suspended did not reset the card or
    // reschedule it.
    EXPECT_EQ(db->cardOf(QStringLiteral("agenda"))->memory, graded->memory);
    EXPECT_EQ(db->cardCount(), 2);
}

// A meaning is kept in the learner's database once it has been fetched, and this test takes the
// server away to show that the review gets by on it.
TEST_F(Review, ACardSeenOnceReviewsOfflineWithItsKeptMeaning)
{
    deck().addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, core::review::CardSource::wordList);
    auto *screen = openReview();
    ASSERT_EQ(shownWord(screen), QStringLiteral("agenda"));
    // The meaning is fetched when the card comes up, before the answer is asked for. Leaving
    // before it arrived would leave nothing to keep.
    EXPECT_EVENTUALLY(screen->pane()->face()->meanings()->state() == ui::FutureView::State::Content);
    host->navigator()->pop();

    // The server is gone. agenda shows its meaning from the learner's database; memo was
    // never seen, so it says so.
    server.reset();
    screen = openReview();
    auto *pane = screen->pane();
    pane->showAnswer();
    EXPECT_EVENTUALLY(pane->face()->meanings()->state() == ui::FutureView::State::Content);
    auto *meaning = pane->face()->findChild<QLabel *>(QStringLiteral("reviewMeaning"));
    ASSERT_TRUE(meaning);
    EXPECT_EQ(meaning->text(), QStringLiteral("(noun) ความหมายของ agenda"));
    pane->grade(Grade::Good);
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo"));
    pane->showAnswer();
    EXPECT_EVENTUALLY(pane->face()->meanings()->state() == ui::FutureView::State::Content);
    // A meaning that cannot be had offline is ordinary content with a label of its own, so the
    // card can still be graded.
    EXPECT_TRUE(pane->face()->findChild<QLabel *>(QStringLiteral("reviewNoMeaning")));
    EXPECT_EQ(database()->logCount(), 1) << "the grade is kept offline too";
}

// The daily limit is changed during a sitting and must act at once, count the new cards already
// seen today, and last until the next opening.
TEST_F(Review, NewCardsADayAreTheLearnersChoiceAndTheStatisticsCountTodaysReviews)
{
    QStringList words;
    // Thirty words, more than the default limit of 20, so that the limit and not the number of
    // words decides what remains.
    for (int i = 0; i < 30; ++i)
        words << QStringLiteral("word%1").arg(i);
    deck().addWords(words, core::review::CardSource::wordList);
    auto *screen = openReview();
    auto *pane = screen->pane();
    EXPECT_EQ(pane->newPerDay()->value(), 20);
    EXPECT_EQ(pane->remaining()->text(), QStringLiteral("เหลือวันนี้ 20 คำ"));
    pane->newPerDay()->setValue(2);
    EXPECT_EQ(pane->remaining()->text(), QStringLiteral("เหลือวันนี้ 2 คำ"));
    for (int i = 0; i < 2; ++i) {
        pane->showAnswer();
        // Easy sends the card days away. With Again or Good it would come back today and the
        // sitting would not be over.
        pane->grade(Grade::Easy);
    }
    EXPECT_TRUE(pane->doneText()->isVisible());
    EXPECT_TRUE(pane->doneText()->text().contains(QStringLiteral("คำใหม่ที่เหลือวันนี้ 0 คำ")));
    // Two of today's three are used, so raising the limit brings out one more card straight away.
    pane->newPerDay()->setValue(3);
    EXPECT_FALSE(shownWord(screen).isEmpty()) << "one more new card today";
    host->navigator()->pop();
    screen = openReview();
    EXPECT_EQ(screen->pane()->newPerDay()->value(), 3) << "kept for the learner";

    QTest::mouseClick(screen->tabs()->tabs().at(1), Qt::LeftButton);
    auto *stats = screen->stats();
    EXPECT_TRUE(stats->isVisible());
    EXPECT_EQ(stats->today()->text(), QStringLiteral("วันนี้ทบทวนแล้ว 2 ครั้ง"));
    ASSERT_TRUE(stats->reviewsChart());
    // The description of the chart ends with today, which has the two reviews.
    EXPECT_TRUE(stats->reviewsChart()->accessibleDescription().endsWith(QStringLiteral(": 2")));
    // Both graded Easy today: each on the day it falls due.
    QMap<QString, int> dueDays;
    for (const QString &word : {QStringLiteral("word0"), QStringLiteral("word1")})
        ++dueDays[QDateTime::fromMSecsSinceEpoch(database()->cardOf(word)->memory.due).toString(QStringLiteral("dd/MM"))];
    QStringList expected;
    for (auto it = dueDays.begin(); it != dueDays.end(); ++it)
        expected << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    EXPECT_EQ(stats->forecastChart()->accessibleDescription(), expected.join(QStringLiteral(", ")));
    // Both cards were new today, so no review has had a long enough interval to count and the text
    // is the one for no data.
    EXPECT_EQ(stats->retention()->text(),
              screens::ReviewStatsView::retentionText(core::review::LearnerDatabase::Retention{}));
    host->screenshot(QStringLiteral("review-statistics"));
}

// Kept reviews come first and the total second: 17 of 20 is 85%. A due count of zero gives no text
// at all, which is how the home entry ends up without a note.
TEST(ReviewStatsText, RetentionIsTheShareOfMatureReviewsNotForgotten)
{
    EXPECT_EQ(screens::ReviewStatsView::retentionText({17, 20}),
              QStringLiteral("จำได้ 85% (17 จาก 20 ครั้ง ของคำที่ทบทวนห่างกัน 21 วันขึ้นไป)"));
    EXPECT_EQ(screens::HomePage::dueText(0), QString());
    EXPECT_EQ(screens::HomePage::dueText(3), QStringLiteral("ทบทวน 3 คำ"));
}

// The count tells three outcomes apart: a number of words added, 0 when they were all cards
// already, and none when nothing could be written. Being signed out has its own text, since the
// learner can do something about it.
TEST(ReviewAddedText, SaysWhatHappenedToTheWords)
{
    using Access = state::ReviewDeck::Access;
    const struct {
        state::ReviewDeck::Added added;
        const char *text;
    } cases[] = {
        {{Access::open, 2}, "เพิ่มเข้าทบทวนแล้ว 2 คำ"},
        {{Access::open, 0}, "คำในรายการนี้อยู่ในการทบทวนแล้ว"},
        {{Access::open, std::nullopt}, "เพิ่มเข้าทบทวนไม่สำเร็จ ข้อมูลการทบทวนในเครื่องเปิดไม่ได้ในขณะนี้"},
        {{Access::newerLayout, std::nullopt}, "เพิ่มเข้าทบทวนไม่สำเร็จ ข้อมูลการทบทวนในเครื่องเปิดไม่ได้ในขณะนี้"},
        {{Access::signedOut, std::nullopt}, "กรุณาเข้าสู่ระบบก่อนเพิ่มเข้าทบทวน"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(screens::WebVocabListScreen::addedText(c.added), QString::fromUtf8(c.text)) << c.text;
}

// A file that is not a database at all must not stop the review. It is renamed and the learner
// starts on an empty one with a message.
TEST_F(Review, ADamagedDatabaseIsKeptAsideAndTheLearnerIsTold)
{
    const QString file = LearnerDatabase::fileFor(userId);
    // The review has not been opened for this learner yet, so the folder may not exist.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a database at all, and longer than a header would be ........................");
    // Closed before the review opens, so the text is on disk and the file is not held open when it
    // has to be moved.
    damaged.close();
    auto *screen = openReview();
    EXPECT_EVENTUALLY(ui::MessageBar::current(screen)
                      && ui::MessageBar::current(screen)->text() == screens::VocabReviewScreen::setAsideText);
    // The damaged file is kept beside the original name and not deleted.
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".damaged")));
    EXPECT_TRUE(screen->pane()->doneText()->text().startsWith(QStringLiteral("ยังไม่มีคำให้ทบทวน")));
    host->screenshot(QStringLiteral("review-set-aside"));
}

// Unlike a file that fails on opening, this one opens and looks normal at first. The damage comes
// to light in a later check, so the review has to change databases while the screen is already up.
TEST_F(Review, AFileWithDamagedPagesIsFoundAfterOpeningAndKeptAside)
{
    const QString file = LearnerDatabase::fileFor(userId);
    {
        LearnerDatabase whole(file);
        QStringList words;
        // Enough words to fill the file well beyond its first 4096 bytes.
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("word%1").arg(i);
        ASSERT_EQ(whole.addWords(words, core::review::CardSource::wordList, now), 400);
    }
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray pages = damaged.readAll();
    // The first 4096 bytes, which hold the file header, stay as they are, so the file still opens.
    // After that every seventh byte is overwritten, which spoils the pages behind it.
    for (qsizetype i = 4096; i < pages.size(); i += 7)
        pages[i] = char(i * 31);
    // Reading left the position at the end; without going back the changed bytes would be appended
    // and the original ones would stay whole.
    damaged.seek(0);
    damaged.write(pages);
    damaged.close();
    // The file opens at once; its pages are checked off the UI thread, and then it goes aside.
    auto *screen = openReview();
    EXPECT_EVENTUALLY(ui::MessageBar::current(screen)
                      && ui::MessageBar::current(screen)->text() == screens::VocabReviewScreen::setAsideText);
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".damaged")));
    // Waited for, because the screen can start on the damaged file and turns to the empty database
    // once the old one has been put aside.
    EXPECT_EVENTUALLY(screen->pane()->doneText()->text().startsWith(QStringLiteral("ยังไม่มีคำให้ทบทวน")));
}

// A file written by a newer program may hold things this one does not understand, so it is neither
// changed nor put aside, and the test compares it byte for byte.
TEST_F(Review, AFileOfANewerProgramIsLeftAsItIsAndTheLearnerIsTold)
{
    const QString file = LearnerDatabase::fileFor(userId);
    {
        LearnerDatabase db(file);
        db.addWords({QStringLiteral("agenda")}, core::review::CardSource::wordList, now);
    }
    {
        // A connection under a name of its own, so it does not replace one the program uses.
        auto raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        // user_version is a number SQLite keeps in the file header for the application's own use.
        // 7 stands for a layout beyond what this program knows.
        QSqlQuery(raw).exec(QStringLiteral("PRAGMA user_version = 7"));
        raw.close();
    }
    // Removed after the block, when raw is gone: Qt warns if a connection is removed while an
    // object still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFile newer(file);
    ASSERT_TRUE(newer.open(QIODevice::ReadOnly));
    const QByteArray before = newer.readAll();
    newer.close();

    auto *screen = new screens::VocabReviewScreen;
    // Pushed directly and not through openReview(), because the session must not start here.
    host->push(screen);
    EXPECT_EVENTUALLY_EQ(screen->pane()->doneText()->text(), screens::ReviewPane::newerLayoutText);
    EXPECT_FALSE(screen->session()->started());
    host->screenshot(QStringLiteral("review-newer-layout"));
    // Adding words writes nothing and says so.
    const auto added = QCoro::waitFor(deck().addWords({QStringLiteral("memo")}, core::review::CardSource::wordList));
    // No count, as opposed to 0, which would mean that the word was a card already.
    EXPECT_FALSE(added.count.has_value());
    ASSERT_TRUE(newer.open(QIODevice::ReadOnly));
    EXPECT_EQ(newer.readAll(), before);
    // Not treated as damaged: the file keeps its name and its contents.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".damaged")));
}

// Two separate rules: a grade based on an outdated card is refused, and undoing by mouse must not
// leave the focus on the undo button.
TEST_F(Review, AGradeGivenInAnotherWindowIsNotOverwrittenAndUndoByMouseLeavesTheKeysToTheCard)
{
    deck().addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, core::review::CardSource::wordList);
    auto *screen = openReview();
    auto *pane = screen->pane();
    ASSERT_EQ(shownWord(screen), QStringLiteral("agenda"));
    pane->showAnswer();
    // Another program on the same file grades agenda first.
    {
        // A second connection to the same file. The pane still holds agenda as it was before the
        // grade stored here.
        LearnerDatabase other(LearnerDatabase::fileFor(userId));
        const auto card = other.cardOf(QStringLiteral("agenda"));
        const auto graded = deck().scheduler().review(card->memory, now, Grade::Easy);
        ASSERT_EQ(other.recordReview(*card, graded, Grade::Easy, now).result, LearnerDatabase::Write::stored);
    }
    const auto theirs = database()->cardOf(QStringLiteral("agenda"))->memory;
    // The pane tries to grade the card it read earlier. The stored one has changed since, so this
    // grade must be dropped.
    QTest::mouseClick(pane->gradeButton(Grade::Again), Qt::LeftButton);
    EXPECT_EQ(database()->cardOf(QStringLiteral("agenda"))->memory, theirs) << "their grade stands";
    // The one entry is the other program's; the refused grade leaves no trace in the log.
    EXPECT_EQ(database()->logCount(), 1);
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo")) << "the queue read again";
    // This sitting has stored no grade of its own, and the other program's is not for it to undo.
    EXPECT_FALSE(pane->undoButton()->isEnabled());

    // memo graded, then undone with the mouse: Space shows the card again, not a second undo.
    pane->showAnswer();
    QTest::mouseClick(pane->gradeButton(Grade::Good), Qt::LeftButton);
    ASSERT_TRUE(pane->undoButton()->isEnabled());
    // Focus is put on the button by hand, so the test does not depend on whether a click gives it
    // focus on this platform.
    pane->undoButton()->setFocus();
    QTest::mouseClick(pane->undoButton(), Qt::LeftButton);
    EXPECT_EQ(shownWord(screen), QStringLiteral("memo"));
    // Space presses whichever button has the focus, so the focus has to leave the undo button for
    // the key to reach the card.
    EXPECT_NE(QApplication::focusWidget(), pane->undoButton());
    key(screen, Qt::Key_Space);
    EXPECT_TRUE(pane->face()->answerShown());
    // memo's entry was taken back and the other program's grade of agenda remains, so Space did
    // not undo anything further.
    EXPECT_EQ(database()->logCount(), 1);
}

} // namespace
