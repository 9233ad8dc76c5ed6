// The answer sheets as the review opens them in a bottom sheet: their body, the favourite
// star against a scripted server, the vocabulary of the answer and the clip player.
#include "AppState.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/answer_vocab/VocabAnswerScreen.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/results/AnswerScriptPlayer.h"
#include "screens/test_section/results/ListeningAnswer.h"
#include "screens/test_section/results/ReadingAnswer.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/BottomSheet.h"
#include "ui/IconButton.h"
#include "ui/WheelPicker.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using support::ScriptedHttpServer;
using quintavel::testing::testState;

namespace {

// The indexes count from 1, so B is 2. The script repeats "is" and contains "The" and "a", which
// the vocabulary test relies on, and quizQuestion is "nil", so that test's words come from the
// script alone.
core::Questions listeningQuestion()
{
    return core::Questions::fromJson(json::parse(R"({
        "quizContentID": "LC-Test-01", "title": "Question 3", "imgURL": "nil",
        "questionAudio": "http://media.example/q3.mp3", "correctChoice": "B", "correctChoiceIndex": 2,
        "answerScript": "The man is reading. He is at a desk.",
        "choice": {"A": "Choice A", "B": "Choice B", "C": "Choice C", "D": "Choice D"},
        "quizQuestion": "nil"})"));
}

// The blanks at the end of the question and of each choice matter: the vocabulary joins these
// pieces without adding any, so without them "year" and "rise" would become one word.
core::Questions readingQuestion()
{
    return core::Questions::fromJson(json::parse(R"({
        "quizContentID": "RC-Test-02", "title": "Question 12", "imgURL": "nil", "correctChoice": "C",
        "correctChoiceIndex": 3, "answerScript": "Sales rose after the launch",
        "choice": {"A": "rise ", "B": "rises ", "C": "rose ", "D": "rising "},
        "quizQuestion": "Sales ------ last year "})"));
}

// ordered_json compares objects with their keys in order, so a comparison with an expected body
// also checks the order in which the keys were sent.
json bodyOf(const ScriptedHttpServer::Received &request) { return json::parse(request.body.toStdString()); }

// Paths come in the order of arrival, so one comparison checks which requests were made, how many
// and in what order.
QStringList paths(const ScriptedHttpServer &server)
{
    QStringList list;
    for (const auto &r : server.received())
        list << QString::fromUtf8(r.path);
    return list;
}

// Sheets are opened over a window whose shared state says that a Listening test has just been
// finished. The host is declared last and is therefore destroyed first, while the server and the
// audio factory its widgets may use still exist.
struct AnswerSheets : ::testing::Test {
    ScriptedHttpServer server;
    support::FakeAudioPlayerFactory audio;
    std::unique_ptr<support::ScreenHost> host;

    void SetUp() override
    {
        support::TestSettings::install(server.address(), server.address());
        support::TestEnvironment::services().publish(api::services::kAudioPlayer, &audio);
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
        auto &t = testState();
        // The state is shared by all tests in the program, so each field these tests read is set
        // again here.
        t.clearUserAnswer();
        t.selectedPart = QStringLiteral("Listening");
        t.actionType = core::ActionType::test;
        t.testStatus = core::TestStatus::justFinished;
        // These two describe the recording of the page under the sheet, not the clip inside it.
        // Both start false, and the clip test turns them on.
        t.audioStarted = false;
        t.isPlaying = false;
        t.currentTest.clear();
        core::ActualTestTitleDataModel entry;
        // This title is what a favourite saved from a test carries as its "displayTitle".
        entry.displayTitle = QStringLiteral("TOEIC Listening Test 1");
        t.currentTest.push_back(entry);
        // The window is made last, once the settings, the player service and the state are in
        // place.
        host = std::make_unique<support::ScreenHost>();
    }

    // Opens `answer` as the review does: in a bottom sheet 0.9 of the window high.
    template <typename Sheet>
    Sheet *open(Sheet *answer)
    {
        // The sheet takes the answer as its content. The same pointer is returned with its own
        // type, so a test can open and keep a sheet in one line.
        auto *sheet = new ui::BottomSheet(host->window(), answer);
        sheet->setHeightFraction(0.9);
        sheet->open();
        // Handles the events already waiting, so the widgets are laid out before the first click.
        QCoreApplication::processEvents();
        return answer;
    }
};

TEST_F(AnswerSheets, ListeningBodyShowsTheAnswerAndExplanation)
{
    auto question = listeningQuestion();
    // This one sentence makes the sheet show three choices instead of four, although the question
    // still holds A to D.
    question.quizQuestion = "Mark your answer on your answer sheet.";
    auto *answer = open(new screens::ListeningAnswer(question, false, false));
    QStringList texts;
    // isVisibleTo asks whether the label would show if the answer did, so labels hidden on purpose
    // are left out whatever the state of the window.
    for (auto *label : answer->findChildren<QLabel *>())
        if (label->isVisibleTo(answer))
            texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Question 3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("คำตอบที่ถูกต้องคือ B")));
    EXPECT_TRUE(texts.contains(QStringLiteral("อธิบาย")));
    EXPECT_TRUE(texts.contains(QStringLiteral("The man is reading. He is at a desk.")));
    auto *choices = answer->findChild<screens::ChoiceListView *>();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->count(), 3) << "a question that only says to mark the sheet has three choices";
    // A tap on a choice inside an answer sheet changes nothing.
    choices->choose(0);
    // The answers were cleared in the set-up, so anything stored by the tap would show here.
    EXPECT_TRUE(testState().userAnswers.empty());
    host->screenshot(QStringLiteral("answer-sheet-listening"));

    // For contrast, a reading question keeps its four choices. This sheet is never opened, so it
    // is given a size by hand.
    auto *reading = new screens::ReadingAnswer(readingQuestion(), true, false);
    reading->resize(800, 600);
    EXPECT_EQ(reading->findChild<screens::ChoiceListView *>()->count(), 4);
}

TEST_F(AnswerSheets, VocabularyOfAnAnswerListsItsWords)
{
    auto *answer = open(new screens::ListeningAnswer(listeningQuestion(), false, false));
    QTest::mouseClick(answer->vocabularyLink(), Qt::LeftButton);
    // The list is looked for under the window, not under the answer, since it has to lie over the
    // whole sheet.
    auto *vocab = host->window()->findChild<screens::VocabAnswerScreen *>();
    ASSERT_NE(vocab, nullptr);
    EXPECT_TRUE(vocab->isVisible()) << "the word list must cover the sheet";
    // Words are in lower case, in order of first appearance and without repeats: the second "is"
    // adds nothing, and "the" and "a" are not listed.
    EXPECT_EQ(vocab->words(), (QStringList{"man", "is", "reading", "he", "at", "desk"}));
    host->screenshot(QStringLiteral("answer-vocabulary"));

    // Reading pieces run together as they are: question, choices A to D, then the script.
    host = std::make_unique<support::ScreenHost>();
    // The host was replaced first, which destroyed the earlier window with its word list, so the
    // search below can only find the new one.
    auto *reading = open(new screens::ReadingAnswer(readingQuestion(), false, false));
    QTest::mouseClick(reading->vocabularyLink(), Qt::LeftButton);
    vocab = host->window()->findChild<screens::VocabAnswerScreen *>();
    ASSERT_NE(vocab, nullptr);
    // The question gives sales, last and year, its dashes giving no word; the choices give rise,
    // rises, rose and rising. The script then adds only after and launch, as sales and rose are
    // already listed and "the" is left out.
    EXPECT_EQ(vocab->words(),
              (QStringList{"sales", "last", "year", "rise", "rises", "rose", "rising", "after", "launch"}));
}

// The star follows the server's answer and not the press: it stays grey on "fail", turns on
// "success", and after that a press sends nothing.
TEST_F(AnswerSheets, AFailingFavouriteSaveKeepsTheStarGreyAndASecondPressAsksAgain)
{
    // The body is a JSON string, so the quotes belong to the reply; the failure lies in the word
    // and not in an error status.
    server.setReply("/v2/test-and-quiz/user/fav-answer/save", ScriptedHttpServer::Reply::json("\"fail\""));
    auto *answer = open(new screens::ListeningAnswer(listeningQuestion(), false, false));
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    // The request has to arrive before its body can be read at index 0.
    EXPECT_EVENTUALLY_EQ(server.received().size(), 1);
    const json sent = bodyOf(server.received()[0]);
    // "testid" is the question's own content id, while the title comes from the current test in
    // the shared state.
    EXPECT_EQ(sent["request"], json::parse(R"({"id": "user-123456", "testid": "LC-Test-01", "part": "Listening",
        "questionTitle": "Question 3", "displayTitle": "TOEIC Listening Test 1"})"));
    // That something does not change cannot be polled for, as the check would pass at once. The
    // pause gives the refusal time to reach the sheet.
    QTest::qWait(100);
    EXPECT_FALSE(answer->isFavourite());
    EXPECT_EQ(answer->starButton()->accessibleDescription(), QString());

    server.setReply("/v2/test-and-quiz/user/fav-answer/save", ScriptedHttpServer::Reply::json("\"success\""));
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(answer->isFavourite());
    // The second press sends exactly one more request, so the first failure left nothing behind
    // that blocks or repeats it.
    EXPECT_EQ(server.received().size(), 2);
    // An assistive technology hears what the star's colour shows.
    EXPECT_EQ(answer->starButton()->accessibleDescription(), QStringLiteral("selected"));

    // A favourite not opened from the favourites cannot be removed from the sheet.
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    // Leaves time for an unwanted third request to arrive before the count is compared.
    QTest::qWait(200);
    EXPECT_EQ(server.received().size(), 2);
}

// In a quiz the favourite is titled after the question, "Question 12", even though the current
// test still has a title of its own.
TEST_F(AnswerSheets, AQuizFavouriteIsNamedByTheQuestionAndReadingLogsWhatItSaves)
{
    testState().actionType = core::ActionType::normalQuiz;
    testState().selectedPart = QStringLiteral("Part 5");
    server.setReply("/v2/test-and-quiz/user/fav-answer/save", ScriptedHttpServer::Reply::json("\"success\""));
    QStringList log;
    // The lines go into `log`, which is declared first and so outlives the listener that writes to
    // it.
    core::DebugLog::Listen listen([&](const QString &line) { log << line; });
    auto *answer = open(new screens::ReadingAnswer(readingQuestion(), false, false));
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(answer->isFavourite());
    const json sent = bodyOf(server.received()[0])["request"];
    EXPECT_EQ(sent["part"], "Part 5");
    EXPECT_EQ(sent["displayTitle"], "Question 12");
    // The third logged line is the test's title, although the request carries the question's. Only
    // the first three lines are compared, so later ones do not matter.
    EXPECT_EQ(log.mid(0, 3), (QStringList{"RC-Test-02", "Question 12", "TOEIC Listening Test 1"}));
}

// Removing a favourite has a fixed order: the delete, then a fresh read of the list, and only then
// the closing of the sheet.
TEST_F(AnswerSheets, FromFavouritesTheStarRemovesRefreshesAndThenCloses)
{
    testState().selectedPart = QStringLiteral("Reading");
    // The selected document is set to the content id of the question shown, as when it was picked
    // from the favourites.
    state::Providers::get<state::FavAnswerProvider>().selectedDocId = QStringLiteral("RC-Test-02");
    server.setReply("/v2/test-and-quiz/user/fav-answer/delete", ScriptedHttpServer::Reply::json("\"success\""));
    server.setReply("/v2/test-and-quiz/user/fav-answer/get-all", ScriptedHttpServer::Reply::json("[]"));
    bool closedEarly = false;
    // With both flags true a press of the star deletes; in the tests above, with both false, it
    // saves.
    auto *answer = open(new screens::ReadingAnswer(readingQuestion(), true, true));
    // A QPointer turns null when its object is destroyed, so the handler below can tell whether
    // the sheet still exists.
    QPointer<QWidget> sheet(answer->parentWidget());
    // Looks at the moment the second request, the refresh, comes in: a sheet already gone by then
    // was closed too early.
    QObject::connect(&server, &ScriptedHttpServer::requestReceived, [&] {
        if (server.received().size() == 2 && !sheet)
            closedEarly = true;
    });
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(paths(server), (QStringList{"/v2/test-and-quiz/user/fav-answer/delete",
                                          "/v2/test-and-quiz/user/fav-answer/get-all"}));
    // Unlike the save, the delete sends no "displayTitle".
    EXPECT_EQ(bodyOf(server.received()[0])["request"], json::parse(R"({"id": "user-123456", "testid": "RC-Test-02",
        "part": "Reading", "questionTitle": "Question 12"})"));
    EXPECT_EQ(bodyOf(server.received()[1])["request"]["part"], "Reading");
}

// Drives the clip through the fake player, which only notes its calls. States, lengths and
// positions change only when the test sends them, as a real player would report them.
TEST_F(AnswerSheets, ClipPlayerPlaysPausesRestartsAndStopsWithItsSheet)
{
    // The page's recording is made to look as if it were playing, so that the test can see it give
    // way.
    testState().audioStarted = true;
    testState().isPlaying = true;
    auto *answer = open(new screens::ListeningAnswer(listeningQuestion(), false, false));
    auto *player = answer->player();
    // The player made last belongs to the sheet just opened, so this must come after open().
    auto *clip = audio.last();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(player->speedIndex(), 2);
    EXPECT_EQ(player->playButton()->accessibleName(), QStringLiteral("play"));

    // Notes what the state says at the moment the change is announced. If the signal came before
    // isPlaying was cleared, the flag would stay false and the page would redraw a playing
    // recording.
    bool recordingShownPaused = false;
    auto shown = QObject::connect(&testState(), &state::TestAndQuizProvider::changed,
                                  [&] { recordingShownPaused = !testState().isPlaying; });
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    // The handler writes to a local of this test, so it is taken off before the state changes
    // again.
    QObject::disconnect(shown);
    EXPECT_EQ(clip->calls, (QStringList{"play http://media.example/q3.mp3"}));
    EXPECT_FALSE(testState().isPlaying) << "the recording gives way to the clip";
    EXPECT_TRUE(recordingShownPaused) << "the page must hear that the recording paused";
    clip->sendState(api::AudioPlayer::State::Playing);
    clip->sendDuration(9500);
    clip->sendPosition(4200);
    EXPECT_EQ(player->playButton()->accessibleName(), QStringLiteral("pause"));
    // Milliseconds become whole seconds, rounded down: 9500 gives a maximum of 9 and 4200 a value
    // of 4.
    EXPECT_EQ(player->slider()->maximum(), 9);
    EXPECT_EQ(player->slider()->value(), 4);
    host->screenshot(QStringLiteral("answer-sheet-clip"));

    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    EXPECT_EQ(clip->calls.last(), QStringLiteral("pause"));
    clip->sendState(api::AudioPlayer::State::Paused);
    player->slider()->setValue(7);
    // Moving the slider to 7 seeks to 7000 milliseconds and resumes the paused clip. The first two
    // calls are the play and the pause, so the reported position that moved the slider to 4 did
    // not cause a seek of its own.
    EXPECT_EQ(clip->calls.mid(2), (QStringList{"seek 7000", "resume"}));

    // The end is reported twice, as a state and as an event, and the button must settle on
    // "restart".
    clip->sendState(api::AudioPlayer::State::Completed);
    clip->sendCompleted();
    EXPECT_EQ(player->playButton()->accessibleName(), QStringLiteral("restart"));
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    // After the end the clip is started anew with its address, not resumed, and the completed mark
    // is cleared.
    EXPECT_EQ(clip->calls.last(), QStringLiteral("play http://media.example/q3.mp3"));
    EXPECT_FALSE(player->scriptCompleted());

    // Cancel while the recording has been started: the recording is marked paused first,
    // and the clip still playing stops with the sheet.
    clip->sendState(api::AudioPlayer::State::Playing);
    testState().isPlaying = true;
    // Kept alive past its sheet, so the test can read what the clip was told last.
    std::unique_ptr<support::FakeAudioPlayer> kept(clip);
    // The parent would delete the clip along with the sheet, so it is detached; from here on
    // `kept` is its only owner.
    clip->setParent(nullptr);
    QPointer<QWidget> watchedPlayer(player);
    QTest::mouseClick(answer->findChild<QAbstractButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    // The recording must be marked paused by the click itself, before the sheet has finished
    // closing.
    EXPECT_FALSE(testState().isPlaying);
    EXPECT_EVENTUALLY(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
    // The last call is read only once the clip's player widget is gone, because the stop comes
    // with the end of the sheet.
    EXPECT_EVENTUALLY(watchedPlayer.isNull());
    EXPECT_EQ(clip->calls.last(), QStringLiteral("stop"));
}

// Opening the picker pauses the clip. Confirming sets the rate and resumes; cancelling does
// neither.
TEST_F(AnswerSheets, SpeedPickerSetsTheClipRateOnConfirmOnly)
{
    auto *answer = open(new screens::ListeningAnswer(listeningQuestion(), false, false));
    auto *player = answer->player();
    auto *clip = audio.last();
    QTest::mouseClick(player->speedButton(), Qt::LeftButton);
    EXPECT_EQ(clip->calls, (QStringList{"pause"}));
    auto *wheel = host->window()->findChild<ui::WheelPicker *>();
    ASSERT_NE(wheel, nullptr);
    // The wheel opens on the speed in use, index 2 at first and the confirmed 4 the second time.
    EXPECT_EQ(wheel->currentIndex(), 2);
    wheel->setCurrentIndex(4);
    // The button is found by its text, "OK", and must be asserted because the loop may find none.
    QPushButton *confirm = nullptr;
    for (auto *b : host->window()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("ตกลง"))
            confirm = b;
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ(player->speedIndex(), 4);
    // Index 4 stands for the rate 1.2. The rate is set before the clip resumes, so nothing is
    // heard at the old speed in between.
    EXPECT_EQ(clip->calls, (QStringList{"pause", "rate 1.2", "resume"}));

    // Cancel keeps the speed and leaves the clip paused.
    EXPECT_EVENTUALLY(host->window()->findChild<ui::WheelPicker *>() == nullptr);
    // The first wheel must be gone by now, or the search after the next click could return it.
    // Clearing the calls leaves only those of the second opening to compare.
    clip->calls.clear();
    QTest::mouseClick(player->speedButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(host->window()->findChild<ui::WheelPicker *>() != nullptr);
    wheel = host->window()->findChild<ui::WheelPicker *>();
    EXPECT_EQ(wheel->currentIndex(), 4);
    // A different speed is chosen on purpose, so that a cancel which still applied it would show
    // as index 0.
    wheel->setCurrentIndex(0);
    QPushButton *cancel = nullptr;
    // The search also returns hidden buttons with the same text, so only a visible "cancel" is
    // accepted.
    for (auto *b : host->window()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("ยกเลิก") && b->isVisible())
            cancel = b;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Gives a late change of speed or a late resume time to show before both are ruled out.
    QTest::qWait(200);
    EXPECT_EQ(player->speedIndex(), 4);
    EXPECT_EQ(clip->calls, (QStringList{"pause"}));
}

} // namespace
