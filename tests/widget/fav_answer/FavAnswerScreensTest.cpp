// The saved-answers screens against a scripted content server: the part cards and the
// state they set, the sign-in gate, the groups and questions of a part, and removing a
// favourite from its answer sheet.
#include "AppState.h"
#include "Eventually.h"
#include "PayloadEncryptor.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestSettings.h"
#include "core/PreferencesStore.h"
#include "screens/fav_answer/AnswerListDetail.h"
#include "screens/fav_answer/FavAnswerList.h"
#include "screens/fav_answer/FavAnswerScreen.h"
#include "screens/fav_answer/FavPartCollectionView.h"
#include "screens/fav_answer/FavQuizSelectScreen.h"
#include "screens/fav_answer/FavTestRcOrLc.h"
#include "screens/test_section/results/ListeningAnswer.h"
#include "screens/test_section/results/ReadingAnswer.h"
#include "state/FavAnswerProvider.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/CardButton.h"
#include "ui/HomeCollectionView.h"
#include "ui/IconButton.h"
#include "ui/ModalOverlay.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using support::ScriptedHttpServer;
using quintavel::testing::testState;

namespace {

// These paths are compared whole with the path of a recorded request, so a difference of one
// character makes a reply go unused or a lookup come back empty.
const QByteArray kVerify = "/v2/admin/get-user-custom";
const QByteArray kGetAll = "/v2/test-and-quiz/user/fav-answer/get-all";
const QByteArray kSeeAnswer = "/v2/test-and-quiz/user/fav-answer/see-answer/get";
const QByteArray kDelete = "/v2/test-and-quiz/user/fav-answer/delete";

// Builds one entry of the get-all reply. The title sits in a one-element array of objects:
// group("RC-Test-02", "TOEIC Reading Test 2", {"Question 3"}) puts the name at
// data.displayTitle[0].displayTitle and the question at data.favAnswer[0].questionTitle.
json group(const std::string &docid, const std::string &name, const std::vector<std::string> &questions)
{
    // Starting from an explicit array keeps a group without questions at [], where a
    // default-constructed value would be written as null.
    json items = json::array();
    for (const auto &title : questions)
        items.push_back({{"questionTitle", title}});
    return {{"docid", docid},
            {"data", {{"displayTitle", json::array({{{"displayTitle", name}}})}, {"favAnswer", items}}}};
}

json readingQuestion(const std::string &contentId, const std::string &title)
{
    // The answer fields have to agree with each other: "C" is the third choice, the index 3 counts
    // from 1, and its text is "rose". The ordered JSON type keeps the choices in A to D order when
    // they are written out.
    return {{"quizContentID", contentId}, {"title", title}, {"imgURL", "nil"}, {"correctChoice", "C"},
            {"correctChoiceIndex", 3}, {"answerScript", "Sales rose after the launch"},
            {"choice", {{"A", "rise"}, {"B", "rises"}, {"C", "rose"}, {"D", "rising"}}},
            {"quizQuestion", "Sales ------ last year"}};
}

json requestOf(const ScriptedHttpServer::Received &received)
{
    // A body that is not JSON throws here and fails the test. The "request" member is copied into
    // the return value before the parsed temporary goes away.
    return json::parse(received.body.toStdString())["request"];
}

std::optional<json> lastRequestTo(const ScriptedHttpServer &server, const QByteArray &path)
{
    // Walks from the newest request to the oldest, so when a path was asked for several times the
    // latest request is the one compared.
    for (auto it = server.received().rbegin(); it != server.received().rend(); ++it)
        if (it->path == path)
            return requestOf(*it);
    // An empty result lets a test poll with has_value() until the request has arrived, and
    // dereference it afterwards.
    return std::nullopt;
}

ui::CardButton *cardNamed(QWidget *root, const QString &name)
{
    // isVisibleTo leaves out cards hidden below root without needing root itself to be on screen.
    // The result is null while the card is missing, so wait for a card that depends on a reply
    // before clicking it.
    for (auto *card : root->findChildren<ui::CardButton *>())
        if (card->accessibleName() == name && card->isVisibleTo(root))
            return card;
    return nullptr;
}

QStringList cardNames(QWidget *root)
{
    // Names come in object-tree order and the tests compare whole lists, so a changed order of
    // cards fails just as a missing card does.
    QStringList names;
    for (auto *card : root->findChildren<ui::CardButton *>())
        if (card->isVisibleTo(root))
            names << card->accessibleName();
    return names;
}

ui::AlertDialog *openDialog(QWidget *window, const char *name)
{
    // The object name decides which overlay is taken. The result is null both when no open overlay
    // has that name and when the one that has it is not an AlertDialog.
    for (auto *overlay : ui::ModalOverlay::openOverlays(window))
        if (overlay->objectName() == QLatin1String(name))
            return qobject_cast<ui::AlertDialog *>(overlay);
    return nullptr;
}

// Members are destroyed in reverse order, so the host and its screens go before the server they
// talk to. Tests steer the group list by assigning `groups` and the question sheet through
// replyWithQuestion.
struct FavAnswerScreens : ::testing::Test {
    ScriptedHttpServer server;
    std::unique_ptr<support::ScreenHost> host;
    const core::Settings *settings = nullptr;
    json groups = json::array();

    void SetUp() override
    {
        // The settings need the server's address, and they also hold the payload keys the tests
        // later encrypt with.
        settings = &support::TestSettings::install(server.address(), server.address());
        // waitFor blocks until the write is done, so a screen created later finds the id. The same
        // id is expected in the "id" field of the list and delete requests.
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userSession, QStringLiteral("session-1")));
        server.setReply(kVerify, ScriptedHttpServer::Reply::json(R"({"status": "success"})"));
        // The responder reads `groups` at the time of each request. A test can therefore assign
        // new groups halfway through and the next fetch returns them, with no need to script the
        // reply again.
        server.setResponder(kGetAll, [this](const auto &) {
            return ScriptedHttpServer::Reply::json(QByteArray::fromStdString(groups.dump()));
        });
        // The tests read this state back through testState(), so it starts unselected: a section
        // or part found later was set by the screens and not left by an earlier test.
        auto &t = testState();
        t.actionType = core::ActionType::notSelect;
        t.testPart = core::TestPart::notSelect;
        t.selectedPart.clear();
        host = std::make_unique<support::ScreenHost>();
    }

    // Presses the part card `label` on the screen on top and waits for its group list.
    screens::FavAnswerList *openPart(const QString &label)
    {
        // Looks only at the screen on top, which must already be a part screen. A label that
        // matches no card clicks nothing, and the wait below then runs out.
        auto *cards = host->navigator()->top()->findChild<screens::FavPartCollectionView *>();
        for (auto *card : cards->list()->cards())
            if (card->text() == label)
                QTest::mouseClick(card, Qt::LeftButton);
        screens::FavAnswerList *list = nullptr;
        // The list opens after the click has returned, so the event loop runs for up to 5 seconds.
        // The check is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value; callers must test the result for null.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            list = qobject_cast<screens::FavAnswerList *>(host->navigator()->top());
            return list != nullptr;
        }, 5000)) << label.toStdString();
        return list;
    }

    void replyWithQuestion(const QString &key, const json &question)
    {
        // The reply is a list with one encrypted question. The key has to be the one the client
        // will decrypt with, and it does not follow the sheet: the Reading test uses the reading
        // key, the Part 5 quiz the listening key, and both open a Reading sheet.
        support::PayloadEncryptor encryptor(key);
        server.setReply(kSeeAnswer, ScriptedHttpServer::Reply::json(encryptor.listBody(std::vector<json>{question})));
    }
};

TEST_F(FavAnswerScreens, EachPartCardSetsTheSectionAndPartItsFavouritesAreListedUnder)
{
    struct Case {
        bool quiz;
        const char *label;
        core::TestPart section;
    };
    // Parts 1 and 4 belong to listening, 5 and 7 to reading, so the quiz cases hold both sides of
    // the split between Part 4 and Part 5. The test cases have one card for each section.
    const Case cases[] = {{true, "Part 1", core::TestPart::listening}, {true, "Part 4", core::TestPart::listening},
                          {true, "Part 5", core::TestPart::reading},   {true, "Part 7", core::TestPart::reading},
                          {false, "Listening", core::TestPart::listening},
                          {false, "Reading", core::TestPart::reading}};
    host->push(new screens::FavAnswerScreen);
    // All cases share one host. Each pass must end with two pops, or the next one would not find
    // the two entry cards on top.
    for (const Case &c : cases) {
        const QString kind = c.quiz ? QStringLiteral("Quiz") : QStringLiteral("Test");
        auto *entries = host->navigator()->top()->findChild<ui::HomeCollectionView *>();
        // The first entry card leads to quizzes and the second to tests.
        QTest::mouseClick(entries->cards().at(c.quiz ? 0 : 1), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The casts give unrelated pointer types, which a conditional expression cannot combine,
        // hence the conversion to bool.
        ASSERT_TRUE(c.quiz ? bool(qobject_cast<screens::FavQuizSelectScreen *>(host->navigator()->top()))
                           : bool(qobject_cast<screens::FavTestRcOrLc *>(host->navigator()->top())))
            << kind.toStdString();
        // The kind is already set by the entry card, before a part is pressed.
        EXPECT_EQ(testState().actionType, c.quiz ? core::ActionType::normalQuiz : core::ActionType::test);

        auto *list = openPart(QString::fromUtf8(c.label));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(testState().testPart, c.section) << c.label;
        EXPECT_EQ(testState().selectedPart, QString::fromUtf8(c.label));
        EXPECT_EQ(list->topBar()->title(), QString::fromUtf8(c.label));
        // The list screen can be on top before its request reaches the server, so wait for the
        // request before dereferencing it.
        EXPECT_EVENTUALLY(lastRequestTo(server, kGetAll).has_value());
        // Equality on ordered JSON objects also compares the order of keys, so "id" has to be sent
        // before "part".
        EXPECT_EQ(*lastRequestTo(server, kGetAll), (json{{"id", "user-123456"}, {"part", c.label}}));
        // Without this the next pass could find the previous part's request and compare it too
        // early.
        server.clearReceived();
        host->navigator()->pop(); // the group list
        host->navigator()->pop(); // the part screen
    }
}

TEST_F(FavAnswerScreens, WithoutASignedInLearnerTheGateClosesLoadingAndAsksToSignIn)
{
    struct Case {
        std::optional<QString> userId;
        std::optional<ScriptedHttpServer::Reply> verify;
        QString reason;
    };
    // No id and a five-character id are both refused locally. The 11-character id passes that
    // check and goes on to the server, where the reset connection gives the time-out text. An
    // empty `verify` leaves the scripted success in place.
    const Case cases[] = {
        {std::nullopt, std::nullopt, QStringLiteral("Fail : User Not Login")},
        {QStringLiteral("12345"), std::nullopt, QStringLiteral("Fail : User Not Login")},
        {QStringLiteral("user-123456"), ScriptedHttpServer::Reply::reset(), QStringLiteral("Login Time Out")},
    };
    for (const Case &c : cases) {
        if (c.userId)
            QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, *c.userId));
        else
            QCoro::waitFor(core::PreferencesStore::remove(core::PrefKeys::userId));
        if (c.verify)
            server.setReply(kVerify, *c.verify);
        // Clears what the previous case sent, so the check for no requests below covers this case
        // alone.
        server.clearReceived();
        host = std::make_unique<support::ScreenHost>();
        host->push(new screens::FavQuizSelectScreen);
        auto *part = host->navigator()->top();
        for (auto *card : part->findChild<screens::FavPartCollectionView *>()->list()->cards())
            if (card->text() == QStringLiteral("Part 3"))
                QTest::mouseClick(card, Qt::LeftButton);

        // Each poll searches the overlays again and keeps the result, so `login` holds the dialog
        // once the wait succeeds.
        ui::AlertDialog *login = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (login = openDialog(host->window(), "loginDialog")) != nullptr; },
                                    5000))
            << c.reason.toStdString();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(openDialog(host->window(), "loadingDialog"), nullptr) << "the loading dialog closes first";
        QStringList texts;
        for (auto *label : login->findChildren<QLabel *>())
            texts << label->text();
        // The labels are joined so that the reason is found whichever label shows it.
        EXPECT_TRUE(texts.join(' ').contains(c.reason)) << texts.join(' ').toStdString();
        EXPECT_EQ(host->navigator()->top(), part) << "no group list behind the sign-in dialog";
        // Mirrors the length limit: "12345" has 5 characters and counts as not signed in, while
        // the 11-character id is expected to reach the server.
        if (!c.userId || c.userId->size() <= 5) {
            EXPECT_TRUE(server.received().isEmpty()) << "no request without a signed-in learner";
        }
        if (c.reason.contains("Not Login"))
            host->screenshot(QStringLiteral("fav-answer-sign-in"));
        login->dismiss();
    }
}

TEST_F(FavAnswerScreens, RemovingFavouritesFollowsTheOpenGroupUntilItIsGone)
{
    // Set before the part is opened, because opening it fetches the list.
    groups = json::array({group("RC-Test-01", "TOEIC Reading Test 1", {"Question 12", "Question 15"}),
                          group("RC-Test-02", "TOEIC Reading Test 2", {"Question 3"})});
    host->push(new screens::FavTestRcOrLc);
    auto *list = openPart(QStringLiteral("Reading"));
    ASSERT_NE(list, nullptr);
    EXPECT_EVENTUALLY_EQ(cardNames(list), (QStringList{"TOEIC Reading Test 1", "TOEIC Reading Test 2"}));
    host->screenshot(QStringLiteral("fav-answer-groups"));

    QTest::mouseClick(cardNamed(list, QStringLiteral("TOEIC Reading Test 1")), Qt::LeftButton);
    auto *questions = qobject_cast<screens::AnswerListDetail *>(host->navigator()->top());
    ASSERT_NE(questions, nullptr);
    const auto &favourites = state::Providers::get<state::FavAnswerProvider>();
    // The open group is remembered by its document id. The later steps depend on this, since the
    // group changes its position in the list.
    EXPECT_EQ(favourites.selectedDocId, QStringLiteral("RC-Test-01"));
    EXPECT_EQ(questions->topBar()->title(), QStringLiteral("TOEIC Reading Test 1"));
    EXPECT_EQ(cardNames(questions), (QStringList{"Question 12", "Question 15"}));

    // A test's favourite is asked for as "Test" and opens in the Reading sheet, marked.
    replyWithQuestion(settings->payloadKeys.reading, readingQuestion("RC-Test-01", "Question 12"));
    QTest::mouseClick(cardNamed(questions, QStringLiteral("Question 12")), Qt::LeftButton);
    screens::ReadingAnswer *sheet = nullptr;
    // The sheet is searched for in the whole window because it opens as an overlay and not as a
    // screen on the navigator.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (sheet = host->window()->findChild<screens::ReadingAnswer *>()); }, 5000));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(*lastRequestTo(server, kSeeAnswer), (json{{"testid", "RC-Test-01"}, {"questionTitle", "Question 12"},
                                                        {"part", "Reading"}, {"testOrQuiz", "Test"}}));
    EXPECT_TRUE(sheet->isFavourite());
    EXPECT_TRUE(sheet->fromFavourites());
    EXPECT_TRUE(testState().currentTest.empty());
    host->screenshot(QStringLiteral("fav-answer-sheet"));

    // The star removes it; the refreshed list puts another group first.
    server.setReply(kDelete, ScriptedHttpServer::Reply::json("\"success\""));
    // Position 0 now belongs to RC-Test-03 and the open group has moved to position 1. A screen
    // that remembered the position would show "Question 40"; following the id gives "Question 15".
    groups = json::array({group("RC-Test-03", "TOEIC Reading Test 3", {"Question 40"}),
                          group("RC-Test-01", "TOEIC Reading Test 1", {"Question 15"}),
                          group("RC-Test-02", "TOEIC Reading Test 2", {"Question 3"})});
    QTest::mouseClick(sheet->starButton(), Qt::LeftButton);
    // The sheet closes after the delete request was sent, so the request can be read next without
    // a wait of its own.
    EXPECT_EVENTUALLY(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
    EXPECT_EQ(*lastRequestTo(server, kDelete), (json{{"id", "user-123456"}, {"testid", "RC-Test-01"},
                                                     {"part", "Reading"}, {"questionTitle", "Question 12"}}));
    EXPECT_EQ(host->navigator()->top(), questions) << "back on the question list";
    EXPECT_EVENTUALLY_EQ(cardNames(questions), QStringList{"Question 15"});

    // Removing the last one takes the group away: the screen says so and leads back.
    groups = json::array({group("RC-Test-02", "TOEIC Reading Test 2", {"Question 3"})});
    replyWithQuestion(settings->payloadKeys.reading, readingQuestion("RC-Test-01", "Question 15"));
    QTest::mouseClick(cardNamed(questions, QStringLiteral("Question 15")), Qt::LeftButton);
    // `sheet` still points to the first sheet, so the search has to overwrite it before the second
    // star is pressed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (sheet = host->window()->findChild<screens::ReadingAnswer *>()); }, 5000));
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->starButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
    EXPECT_EVENTUALLY(questions->findChild<QLabel *>("favNeutralText") != nullptr);
    EXPECT_TRUE(cardNames(questions).isEmpty()) << "never another group's questions";
    host->screenshot(QStringLiteral("fav-answer-group-gone"));
    auto *back = questions->findChild<QPushButton *>("favNeutralButton");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    // Comparing with the earlier pointer shows that the same list screen is uncovered, not a new
    // one pushed.
    EXPECT_EQ(host->navigator()->top(), list);
    EXPECT_EVENTUALLY_EQ(cardNames(list), QStringList{"TOEIC Reading Test 2"});
}

TEST_F(FavAnswerScreens, AQuizFavouriteIsAskedForAsQuizAndAnEmptyDetailOpensNothing)
{
    // The group and its question share a name here, so the same card name is pressed twice, first
    // on the group list and then on the question list.
    groups = json::array({group("RC-Quiz-P5-01", "Question 7", {"Question 7"})});
    host->push(new screens::FavQuizSelectScreen);
    auto *list = openPart(QStringLiteral("Part 5"));
    ASSERT_NE(list, nullptr);
    EXPECT_EVENTUALLY(cardNamed(list, QStringLiteral("Question 7")) != nullptr);
    QTest::mouseClick(cardNamed(list, QStringLiteral("Question 7")), Qt::LeftButton);
    auto *questions = host->navigator()->top();

    server.setReply(kSeeAnswer, ScriptedHttpServer::Reply::json("[]"));
    QTest::mouseClick(cardNamed(questions, QStringLiteral("Question 7")), Qt::LeftButton);
    EXPECT_EVENTUALLY(lastRequestTo(server, kSeeAnswer).has_value());
    EXPECT_EQ((*lastRequestTo(server, kSeeAnswer))["testOrQuiz"], "Quiz");
    // Nothing signals that a sheet will not open, so a fixed 200 ms gives the empty reply time to
    // be handled before the overlays are checked.
    QTest::qWait(200);
    EXPECT_TRUE(ui::ModalOverlay::openOverlays(host->window()).isEmpty());

    // With its question, a Part 5 favourite opens in the Reading sheet.
    replyWithQuestion(settings->payloadKeys.listening, readingQuestion("RC-Quiz-P5-01", "Question 7"));
    // Pressing the same card again also shows that an empty reply does not leave it blocked.
    QTest::mouseClick(cardNamed(questions, QStringLiteral("Question 7")), Qt::LeftButton);
    EXPECT_EVENTUALLY(host->window()->findChild<screens::ReadingAnswer *>() != nullptr);
    EXPECT_EQ(host->window()->findChild<screens::ListeningAnswer *>(), nullptr);
}

} // namespace
