// Word meanings, saving and deleting words, the translator and the speak button, against
// a scripted web site API and recording fakes of the browser and the speech engine.
#include "Eventually.h"
#include "FakeTextToSpeech.h"
#include "FakeUrlOpener.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/web_vocab/EntryCell.h"
#include "screens/web_vocab/ShowWordList.h"
#include "screens/web_vocab/TranslationCell.h"
#include "screens/web_vocab/VocabMeaningScreen.h"
#include "screens/web_vocab/WordListView.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "ui/AlertDialog.h"
#include "ui/FutureView.h"
#include "ui/IconButton.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using support::ScriptedHttpServer;

namespace {

// The provider the screens use too: a test sets the word and its saved mark here before opening a
// screen, and reads here what the screen changed.
state::VocabMeaningProvider &vocab() { return state::Providers::get<state::VocabMeaningProvider>(); }

const QByteArray kMeaningPath = "/api/app/get-meaning";
const QByteArray kSavePath = "/api/app/word/save";
const QByteArray kDeletePath = "/api/app/word/delete";
const QByteArray kSavedWordsPath = "/api/app/saveword/get-saveword";

// All three entries share one word, which gives one head and three cards. The last lacks a
// pronunciation, synonym and ipa, and the first has a null antonym, so missing and null fields are
// both covered.
const QByteArray kThreeMeanings = R"([
  {"entry": "book", "pronunciation": "บุค", "pos": "noun", "translation": "หนังสือ", "synonym": "volume",
   "ipa": "/bʊk/", "example": "I read a book.", "antonym": null},
  {"entry": "book", "pronunciation": "บุค", "pos": "verb", "translation": "จอง", "synonym": "reserve",
   "ipa": "/bʊk/", "example": "Book a table."},
  {"entry": "book", "pos": "noun", "translation": "สมุดบัญชี", "example": "The books are closed."}])";

// Collects label texts in the order of the object tree. It does not look at visibility, so a
// hidden label would be listed as well.
QStringList visibleTexts(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (auto *label : root->findChildren<QLabel *>(name))
        texts << label->text();
    return texts;
}

// The API wraps its arguments in a "request" object. ordered_json keeps keys as written and
// compares them in that order, so the expected texts fix the order of the keys too.
json requestOf(const ScriptedHttpServer::Received &r) { return json::parse(r.body.toStdString())["request"]; }

// Runs the real screens against a local scripted server. Each test scripts replies, opens a
// screen, clicks, and then checks the requests received, the dialogs open, the log lines and the
// shared provider.
struct VocabMeaning : ::testing::Test {
    ScriptedHttpServer server;
    support::FakeUrlOpener browser;
    support::FakeTextToSpeech speech;
    // Declared after the server and the fakes and so destroyed before them, which takes the
    // screens away while the services they use still exist.
    std::unique_ptr<support::ScreenHost> host;
    QStringList log;
    // Comes after the log it writes to, so the listener is gone before the list is.
    std::unique_ptr<core::DebugLog::Listen> listen;

    void SetUp() override
    {
        // Both configured addresses lead to the scripted server, so requests to either one are
        // recorded there.
        support::TestSettings::install(server.address(), server.address());
        auto &services = support::TestEnvironment::services();
        services.publish(api::services::kUrlOpener, &browser);
        services.publish(api::services::kTextToSpeech, &speech);
        signIn(true);
        // The provider outlives a single test, so the word, the saved mark and the saved words are
        // set back each time.
        vocab().word = QStringLiteral("book");
        vocab().isSavedWord = false;
        vocab().saveWords.clear();
        server.setReply(kMeaningPath, ScriptedHttpServer::Reply::json(kThreeMeanings));
        listen = std::make_unique<core::DebugLog::Listen>([this](const QString &line) { log << line; });
        host = std::make_unique<support::ScreenHost>();
    }

    // Being signed in amounts to three stored preferences here. Each write or removal is waited
    // for, so a screen opened next sees the finished state.
    void signIn(bool signedIn)
    {
        if (signedIn) {
            QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
            QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userName, QStringLiteral("Somchai")));
            QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userImage, QStringLiteral("http://img/1")));
        } else {
            for (const auto &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage})
                QCoro::waitFor(core::PreferencesStore::remove(key));
        }
    }

    // Opens the screen and runs the event loop for up to five seconds until its body shows
    // content. A timeout is recorded as a failure and the screen is still returned. An unreadable
    // reply ends in the content state as well, so this also serves the error tests.
    screens::VocabMeaningScreen *openMeaning()
    {
        auto *screen = new screens::VocabMeaningScreen;
        host->push(screen);
        if (!QTest::qWaitFor([&] { return screen->body()->state() == ui::FutureView::State::Content; }, 5000))
            ADD_FAILURE() << "the meanings never arrived";
        return screen;
    }

    // Gives null for a missing button without recording a failure, because some tests check that a
    // button is absent.
    ui::IconButton *buttonNamed(QWidget *root, const char *name)
    {
        return root->findChild<ui::IconButton *>(QString::fromLatin1(name));
    }

    // Looks at open overlays only, so it turns null again when the dialog closes. That lets tests
    // poll it both for a dialog to appear and for it to go.
    ui::AlertDialog *dialog(const char *name) const
    {
        for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
            if (overlay->objectName() == QLatin1String(name))
                return qobject_cast<ui::AlertDialog *>(overlay);
        return nullptr;
    }

    // Finds the action by its visible text, as dialog buttons are not looked up by name here. It
    // returns right after the click, since the click may close the dialog and the remaining
    // buttons must not be touched then.
    void press(ui::AlertDialog *d, const QString &text)
    {
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no action " << text.toStdString();
    }
};

TEST_F(VocabMeaning, AWordWithThreeMeaningsShowsOneHeadAndThreeCards)
{
    auto *screen = openMeaning();
    // Stops the test on a wrong count, as the next lines index into the list.
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received()[0].path, kMeaningPath);
    EXPECT_EQ(requestOf(server.received()[0]), json::parse(R"({"word": "book"})"));

    EXPECT_EQ(screen->findChildren<screens::EntryCell *>().size(), 1);
    EXPECT_EQ(visibleTexts(screen, "entry"), QStringList{"book"});
    // The head joins the pronunciation and the ipa of the word with " | " and ends with the same
    // separator.
    EXPECT_EQ(visibleTexts(screen, "pronunciation"), QStringList{"บุค | /bʊk/ | "});
    EXPECT_EQ(screen->findChildren<screens::TranslationCell *>().size(), 3);
    EXPECT_EQ(visibleTexts(screen, "translation"), (QStringList{"หนังสือ", "จอง", "สมุดบัญชี"}));
    EXPECT_EQ(visibleTexts(screen, "pos"),
              (QStringList{"part of speech : noun", "part of speech : verb", "part of speech : noun"}));
    // A meaning without a synonym shows the line with nothing after it.
    EXPECT_EQ(visibleTexts(screen, "synonym"), (QStringList{"synonym : volume", "synonym : reserve", "synonym : "}));
    EXPECT_EQ(visibleTexts(screen, "example").last(), QStringLiteral("example : The books are closed."));
    for (const char *name : {"OpenWebMeaningBtn", "MeaningSaveBtn", "MeaningSpeakBtn"})
        EXPECT_NE(buttonNamed(screen, name), nullptr) << name;
    // The word is marked as not saved, so saving is offered and deleting is not.
    EXPECT_EQ(buttonNamed(screen, "MeaningDeleteBtn"), nullptr);
    host->screenshot(QStringLiteral("word-meaning"));
    // A second, smaller window only for a picture of the layout at that size; the pause gives the
    // meanings time to arrive before it is taken.
    support::ScreenHost small({1024, 600});
    small.push(new screens::VocabMeaningScreen);
    QTest::qWait(300);
    small.screenshot(QStringLiteral("word-meaning"));
}

TEST_F(VocabMeaning, AnUnreadableMeaningReplyShowsNoMeaningsButTheButtons)
{
    // Three ways to be unreadable: a field of the wrong type, an object where a list is expected,
    // and text that is not JSON.
    const QByteArray replies[] = {R"([{"entry": "book", "synonym": 5}])", R"({"entry": "book"})", "not json"};
    for (const auto &reply : replies) {
        server.setReply(kMeaningPath, ScriptedHttpServer::Reply::json(reply));
        // Emptied for each reply, so the count below means exactly one log line per failure.
        log.clear();
        auto *screen = openMeaning();
        EXPECT_TRUE(screen->findChildren<screens::TranslationCell *>().isEmpty()) << reply.toStdString();
        EXPECT_NE(buttonNamed(screen, "MeaningSaveBtn"), nullptr);
        EXPECT_EQ(log.size(), 1) << reply.toStdString();
        EXPECT_TRUE(log.value(0).startsWith(QStringLiteral("HttpJsonClient error"))) << log.value(0).toStdString();
        // Each round opens its own screen, so the old one is taken off before the next.
        host->navigator()->pop();
    }
}

TEST_F(VocabMeaning, SaveAndDeleteWithoutASignedInLearnerAskForSignInAndSendNothing)
{
    signIn(false);
    for (bool saved : {false, true}) {
        // Has to be set before the screen opens, because it decides whether the delete or the save
        // button is there to click.
        vocab().isSavedWord = saved;
        auto *screen = openMeaning();
        // Opening the screen fetched the meanings. Forgetting that request leaves only what the
        // button sends.
        server.clearReceived();
        QTest::mouseClick(buttonNamed(screen, saved ? "MeaningDeleteBtn" : "MeaningSaveBtn"), Qt::LeftButton);
        EXPECT_EVENTUALLY(dialog("loginErrorDialog") != nullptr);
        auto *shown = dialog("loginErrorDialog");
        EXPECT_TRUE(visibleTexts(shown, QString()).contains(QStringLiteral("กรุณาลอคอินเข้าสู่ระบบก่อนบันทึก")));
        press(shown, QStringLiteral("ปิด"));
        // Leaves time for a request that should not be sent to reach the server; without the pause
        // the check could pass too early.
        QTest::qWait(100);
        EXPECT_TRUE(server.received().isEmpty());
        host->navigator()->pop();
    }
}

TEST_F(VocabMeaning, ASaveShowsTheOutcomeOfTheFirstStatus)
{
    struct Case {
        QByteArray reply;
        QString failureText; // empty: success
    };
    // The first status alone decides: the second row fails with "word already saved" although a
    // success follows it. An empty list or a bare object holds no status to read, so the message
    // ends after its colon.
    const Case cases[] = {
        {R"([{"status": "success"}])", {}},
        {R"([{"status": "word already saved"}, {"status": "success"}])",
         QStringLiteral("ไม่สำเร็จ กรุณาติดต่อแอดมิน : word already saved")},
        {R"([])", QStringLiteral("ไม่สำเร็จ กรุณาติดต่อแอดมิน : ")},
        {R"({"status": "success"})", QStringLiteral("ไม่สำเร็จ กรุณาติดต่อแอดมิน : ")},
    };
    for (const auto &c : cases) {
        server.setReply(kSavePath, ScriptedHttpServer::Reply::json(c.reply));
        auto *screen = openMeaning();
        server.clearReceived();
        log.clear();
        QTest::mouseClick(buttonNamed(screen, "MeaningSaveBtn"), Qt::LeftButton);
        const char *expected = c.failureText.isEmpty() ? "successDialog" : "failDialog";
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog(expected) != nullptr; }, 5000)) << c.reply.constData();
        // By the time the outcome shows, the progress dialog must be gone, not lying beneath it.
        EXPECT_EQ(dialog("progressDialog"), nullptr) << "the progress dialog must close";
        ASSERT_EQ(server.received().size(), 1);
        EXPECT_EQ(requestOf(server.received()[0]), json::parse(R"({"word": "book", "id": "user-123456",
            "displayName": "Somchai", "picture": "http://img/1"})"));
        if (c.failureText.isEmpty()) {
            EXPECT_TRUE(log.contains(QStringLiteral("success")));
            press(dialog(expected), QStringLiteral("ปิด"));
            EXPECT_EVENTUALLY(dialog(expected) == nullptr);
            EXPECT_EQ(host->navigator()->top(), screen) << "saving a word only closes the dialog";
        } else {
            auto *failure = dialog(expected);
            EXPECT_TRUE(visibleTexts(failure, QString()).contains(c.failureText)) << c.reply.toStdString();
            press(failure, QStringLiteral("ติดต่อแอดมิน"));
            ASSERT_FALSE(browser.opened.isEmpty());
            EXPECT_EQ(browser.opened.last().toString(), core::Settings::current().chatLinks.meaningFailure);
        }
        // Still one request: a save does not fetch the saved words again, unlike a delete.
        EXPECT_EQ(server.received().size(), 1);
        host->navigator()->pop();
    }
}

TEST_F(VocabMeaning, DeletingASavedWordReturnsToTheRefreshedSavedWords)
{
    vocab().isSavedWord = true;
    server.setReply(kDeletePath, ScriptedHttpServer::Reply::json(R"([{"status": "success"}])"));
    server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json(
                                         R"([{"data": [{"word": {"vocab": "desk"}}, {"word": {"vocab": "lamp"}}]}])"));
    int notified = 0;
    // Counts notifications in a local variable held by reference. The provider outlives this test,
    // so the connection has to be cut at the end or a later change would write to a dead variable.
    auto connection = QObject::connect(&vocab(), &state::VocabMeaningProvider::changed, [&] { ++notified; });
    auto *home = host->navigator()->top();
    auto *screen = openMeaning();
    server.clearReceived();
    QTest::mouseClick(buttonNamed(screen, "MeaningDeleteBtn"), Qt::LeftButton);
    EXPECT_EVENTUALLY(dialog("successDialog") != nullptr);
    // The one notification has already happened when the success dialog shows, before the learner
    // closes it.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(requestOf(server.received()[0]), json::parse(R"({"word": "book", "id": "user-123456"})"));
    EXPECT_EVENTUALLY_EQ(server.received().size(), 2); // the saved words fetched again, not awaited
    press(dialog("successDialog"), QStringLiteral("ปิด"));
    EXPECT_EVENTUALLY_EQ(host->navigator()->top(), home);
    // Request 0 is the delete, 1 the first refresh, and closing the dialog causes 2, another fetch
    // of the saved words.
    EXPECT_EQ(server.received().size(), 3);
    EXPECT_EQ(server.received()[2].path, kSavedWordsPath);
    // Both refreshes return desk and lamp, so two entries also show that a fetch replaces the
    // list; appending would give four.
    EXPECT_EQ(vocab().saveWords.size(), 2);
    QObject::disconnect(connection);
}

TEST_F(VocabMeaning, SavedWordsAreReadUntilAMalformedItem)
{
    // The middle item has no vocab. Reading stops there with one log line, so desk is kept and
    // lamp, though well formed, is not reached.
    server.setReply(kSavedWordsPath,
                    ScriptedHttpServer::Reply::json(R"([{"data": [{"word": {"vocab": "desk"}}, {"word": {}},
                                                       {"word": {"vocab": "lamp"}}]}])"));
    auto words = QCoro::waitFor(vocab().getSaveWord());
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].word, QStringLiteral("desk"));
    EXPECT_EQ(log.size(), 1);

    // Signed out, the id goes as the text "null"; a failure keeps the list as it stands.
    signIn(false);
    server.clearReceived();
    server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json("oops", 500));
    words = QCoro::waitFor(vocab().getSaveWord());
    EXPECT_EQ(requestOf(server.received()[0]), json::parse(R"({"id": "null"})"));
    // The failed fetch returns the list as it was, still holding desk from the call before.
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(vocab().saveWords.size(), 1);
}

TEST_F(VocabMeaning, TheTranslatorGetsTheWordAsOneEncodedValue)
{
    // A raw & would end the value and start another parameter, and =, + and ? have meanings of
    // their own in an address, so these words show whether the text is encoded as a whole.
    for (const QString &word : {QStringLiteral("book"), QStringLiteral("ice cream"), QStringLiteral("salt & pepper"),
                                QStringLiteral("a+b=c?")}) {
        vocab().word = word;
        auto *screen = openMeaning();
        QTest::mouseClick(buttonNamed(screen, "OpenWebMeaningBtn"), Qt::LeftButton);
        ASSERT_FALSE(browser.opened.isEmpty());
        const QUrl opened = browser.opened.last();
        EXPECT_TRUE(opened.toString(QUrl::FullyEncoded).startsWith(core::Settings::current().translatorAddress + "?sl=en&tl=th&text="));
        const QUrlQuery query(opened);
        // Comparing the whole list fixes the number and order of parameters. Had "salt & pepper"
        // been split, there would be a fifth pair and a shortened text.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
                  (QList<std::pair<QString, QString>>{{"sl", "en"}, {"tl", "th"}, {"text", word}, {"op", "translate"}}))
            << word.toStdString();
        host->navigator()->pop();
    }
}

TEST_F(VocabMeaning, SpeakSendsVolumeThenTheWordThenPitchRateAndLanguage)
{
    auto *screen = openMeaning();
    // Drops whatever opening the screen sent to the engine, so only the tap is compared.
    speech.clear();
    QTest::mouseClick(buttonNamed(screen, "MeaningSpeakBtn"), Qt::LeftButton);
    using R = support::FakeTextToSpeech::Request;
    // The order matters as much as the values: the word goes out before pitch, rate and language.
    // Engine 0 is filled in here and replaced below by the engine in use.
    const QList<R> expected{{0, "volume", 10.0}, {0, "speak", QStringLiteral("book")}, {0, "pitch", 1.0},
                            {0, "rate", 0.55}, {0, "language", QStringLiteral("en-US")}};
    // Engines are numbered from zero in order of creation, so the newest one is the count less
    // one.
    const int engine = speech.enginesCreated() - 1;
    auto shifted = expected;
    for (auto &r : shifted)
        r.engine = engine;
    EXPECT_EVENTUALLY_EQ(speech.requests(), shifted);
    // Every tap sends the settings again.
    speech.clear();
    QTest::mouseClick(buttonNamed(screen, "MeaningSpeakBtn"), Qt::LeftButton);
    EXPECT_EVENTUALLY_EQ(speech.requests(), shifted);
}

TEST_F(VocabMeaning, AWordTappedInAPlainListOpensItsMeaningAsNotSaved)
{
    // Starts from the opposite value, so the false found after the tap proves that the list itself
    // resets the mark.
    vocab().isSavedWord = true;
    auto *list = new screens::ShowWordList({QStringLiteral("desk"), QStringLiteral("lamp")});
    host->push(list);
    auto *view = list->list();
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->visualItemRect(view->item(0)).height(), screens::WordListView::rowHeight);
    log.clear();
    // Item views take mouse input on their viewport, and visualItemRect() gives coordinates in
    // that same viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
    EXPECT_TRUE(log.contains(QStringLiteral("click")));
    EXPECT_EQ(vocab().word, QStringLiteral("lamp"));
    EXPECT_FALSE(vocab().isSavedWord);
    auto *meaning = qobject_cast<screens::VocabMeaningScreen *>(host->navigator()->top());
    ASSERT_NE(meaning, nullptr);
    EXPECT_EVENTUALLY_EQ(meaning->body()->state(), ui::FutureView::State::Content);
    EXPECT_NE(buttonNamed(meaning, "MeaningSaveBtn"), nullptr);
    host->navigator()->pop();

    // From the keyboard: Enter on the current row opens that word, once.
    const int depth = int(host->navigator()->screens().size());
    view->setFocus();
    view->setCurrentRow(0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(vocab().word, QStringLiteral("desk"));
    EXPECT_EQ(int(host->navigator()->screens().size()), depth + 1);
    ASSERT_NE(qobject_cast<screens::VocabMeaningScreen *>(host->navigator()->top()), nullptr);
    host->navigator()->pop();
    QTest::mouseClick(list->closeButton(), Qt::LeftButton);
    EXPECT_NE(host->navigator()->top(), list);
}

} // namespace
