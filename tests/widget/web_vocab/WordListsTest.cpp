// The vocabulary area: who may open its entries, the catalogue and word-list requests
// as they go on the wire, the catalogue cards, the bar under a word list, saved words
// against meanings, and the words each list's Quiz adds to the quiz.
#include "VocabFixture.h"
#include "screens/review/VocabReviewScreen.h"
#include "core/Settings.h"
#include "screens/web_vocab/SaveWordScreen.h"
#include "screens/web_vocab/VocabListDetailTwo.h"
#include "screens/web_vocab/VocabMeaningScreen.h"
#include "screens/web_vocab/VocabQuizScreen.h"
#include "screens/web_vocab/VocabTitle.h"
#include "screens/web_vocab/WebVocabBody.h"
#include "screens/web_vocab/WebVocabListScreen.h"
#include "screens/web_vocab/WebVocabScreen.h"
#include "screens/web_vocab/WordListBottomBar.h"
#include "screens/web_vocab/WordListDetailTwo.h"
#include "ui/CardButton.h"
#include "ui/IconButton.h"
#include "ui/NetworkImage.h"
#include "ui/TopBar.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <algorithm>

namespace vocab_test {
namespace {

// Drives the vocabulary screens in a test host against a scripted HTTP server, and checks both
// what stands on the screen and which bytes the server received. SetUp scripts good replies for
// the catalogue, its pictures, a word list and the saved words; a test that needs another reply
// sets it for the same path before the screen reads it. Screens are pushed on the host's
// navigator, so the loops pop what a case opened before the next one starts. The stored user id,
// vocab(), quiz() and the log are shared with the screens and carry over from one case to the next
// unless a test resets them.
const QByteArray kCatalogue = R"([
  {"image": "IMG/pic.png", "name": "toeic-office", "title": "คำศัพท์ TOEIC: ในที่ทำงาน"},
  {"image": "IMG/missing.png", "name": "toeic-premium", "title": "คำศัพท์ TOEIC Premium"}])";

QByteArray png()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix from which Qt could pick a format, so the format is named.
    image.save(&buffer, "PNG");
    return bytes;
}

struct WordLists : VocabFixture {
    void SetUp() override
    {
        // The base goes first, so that a reply set below replaces one it may have set for the same
        // path.
        VocabFixture::SetUp();
        // The replacement is made on a copy, so kCatalogue keeps its placeholder. "IMG/pic.png"
        // becomes the server's address followed by "/pic.png", which is the path scripted on the
        // next line; "IMG/missing.png" leads to the 404 in the same way.
        server.setReply(kToeicPath, ScriptedHttpServer::Reply::json(QByteArray(kCatalogue).replace("IMG", server.address().toUtf8())));
        server.setReply("/pic.png", ScriptedHttpServer::Reply{ScriptedHttpServer::Reply::Kind::respond, 200, "image/png", png()});
        server.setReply("/missing.png", ScriptedHttpServer::Reply::json(R"({"error": "no such picture"})", 404));
        // TheBarLeavesOutPdf test relies on these four words, their order and their number. "memo"
        // is also among the saved words below, so one word can be opened both from a web list and
        // from the saved ones.
        server.setReply(kWordsPath, ScriptedHttpServer::Reply::json(wordsReply({"agenda", "memo", "colleague", "deadline"})));
        server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json(savedWordsReply({"desk", "lamp", "memo"})));
    }

    // Pushes a word list and waits for its content, so that callers can look for cards at once. A
    // wait that fails is recorded as a test failure, but the screen is still returned and is not
    // null. The title and the name are independent: the name goes into the request, the title onto
    // the screen.
    screens::WebVocabListScreen *openList(const QString &title, const QString &name = QStringLiteral("toeic-office"))
    {
        auto *screen = new screens::WebVocabListScreen({QStringLiteral("http://127.0.0.1:1/p.png"), name, title});
        host->push(screen);
        EXPECT_TRUE(contentOf(screen->words())) << title.toStdString();
        QTest::qWait(50); // laid out
        return screen;
    }

    // Clicks the word's card and returns the meaning screen it opens. The result is null when
    // there is no card or another kind of screen is on top, so callers check it before use. A
    // meaning screen whose content does not arrive is still returned, with the failure recorded.
    // On success two screens lie on the navigator, the list and the meaning, and leaving both
    // takes two pops.
    screens::VocabMeaningScreen *openWordCard(QWidget *list, const QString &word)
    {
        auto *card = button(list, word);
        if (!card) {
            ADD_FAILURE() << "no card " << word.toStdString();
            return nullptr;
        }
        card->click();
        auto *meaning = qobject_cast<screens::VocabMeaningScreen *>(host->navigator()->top());
        if (!meaning || !contentOf(meaning->body()))
            ADD_FAILURE() << "the meaning of " << word.toStdString() << " did not open";
        return meaning;
    }
};

// The ids stand on both sides of the limit: five characters are refused, six are accepted. Refusal
// has two forms: with no stored id a dialog asks for a sign-in, while an id that is too short does
// nothing visible at all.
TEST_F(WordLists, AnEntryOpensOnlyForAStoredIdOfMoreThanFiveCharacters)
{
    struct Case {
        // An empty optional means that no id is stored, which is a different case from a short
        // one.
        std::optional<QString> userId;
        bool asksToSignIn;
        bool opens;
    };
    const Case cases[] = {
        {std::nullopt, true, false},
        {QStringLiteral("12345"), false, false},
        {QStringLiteral("123456"), false, true},
    };
    for (const auto &c : cases) {
        setUserId(c.userId);
        auto *screen = new screens::WebVocabScreen;
        host->push(screen);
        EXPECT_EQ(screen->topBar()->title(), QStringLiteral("คำศัพท์จากข้อสอบ"));
        auto cards = screen->findChild<screens::WebVocabBody *>()->entries();
        // The position matters below: 0 opens the saved words, 1 and 2 open catalogues that differ
        // in their request path, and 3 opens the review.
        const QStringList titles{"Your Vocab", "TOEIC Vocab", "Oxford Vocab", "ทบทวนคำศัพท์"};
        ASSERT_EQ(cards.size(), titles.size());
        // The entries look the same for each id, so the pictures are taken in the first case
        // alone. The smaller host ends with this block, before any card is clicked.
        if (!c.userId) {
            host->screenshot(QStringLiteral("vocab-entries"));
            support::ScreenHost small({1024, 600});
            small.push(new screens::WebVocabScreen);
            small.screenshot(QStringLiteral("vocab-entries"));
        }
        for (int i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(cards[i]->accessibleName(), titles[i]);
            // A large card whose only content is its title, centred and bold.
            EXPECT_GE(cards[i]->height(), screens::WebVocabBody::entryHeight);
            const auto labels = cards[i]->findChildren<QLabel *>();
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->text(), titles[i]);
            EXPECT_EQ(labels[0]->alignment(), Qt::AlignCenter);
            EXPECT_TRUE(labels[0]->font().bold());
            // Cleared before each click, so that what is received afterwards was sent by this
            // entry: nothing for a refused one, the catalogue request for entries 1 and 2.
            server.clearReceived();
            cards[i]->click();
            QTest::qWait(200); // the store is read before anything opens
            if (c.asksToSignIn) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return dialog("loginDialog") != nullptr; }, 5000));
                EXPECT_TRUE(labelTexts(dialog("loginDialog")).join(' ').contains(QStringLiteral("Fail : User Not Login")));
                button<QPushButton>(dialog("loginDialog"), QStringLiteral("ปิด"))->click();
                // The dialog has to be gone before the next card is clicked, or the next pass
                // would find this one and take it for its own.
                EXPECT_EVENTUALLY(dialog("loginDialog") == nullptr);
            } else {
                EXPECT_TRUE(ui::ModalOverlay::openOverlays(host->window()).isEmpty());
            }
            if (!c.opens) {
                EXPECT_EQ(host->navigator()->top(), screen) << c.userId.value_or("absent").toStdString();
                EXPECT_TRUE(server.received().isEmpty());
                // A refused entry pushed nothing, so the pop at the end of the pass must be
                // skipped; it would remove the entries screen itself.
                continue;
            }
            // The cast goes to the common base because each entry opens its own screen class. The
            // entries screen may still be on top if nothing opened, hence the comparison with it
            // before the title bar is read.
            auto *opened = qobject_cast<ui::PlainScreen *>(host->navigator()->top());
            ASSERT_NE(opened, screen);
            ASSERT_NE(opened, nullptr);
            if (i == 0) {
                EXPECT_NE(qobject_cast<screens::SaveWordScreen *>(opened), nullptr);
                EXPECT_EQ(opened->topBar()->title(), QStringLiteral("คำศัพท์ที่บันทึกไว้"));
            } else if (i == 3) {
                EXPECT_NE(qobject_cast<screens::VocabReviewScreen *>(opened), nullptr);
                EXPECT_EQ(opened->topBar()->title(), titles[i]);
            } else {
                EXPECT_NE(qobject_cast<screens::VocabTitle *>(opened), nullptr);
                EXPECT_EQ(opened->topBar()->title(), titles[i]);
                // The request leaves some time after the click, so the test waits for it. value(0)
                // gives a default item on an empty list, so a wait that fails ends in a failed
                // comparison rather than a read out of range.
                EXPECT_EVENTUALLY(!server.received().isEmpty());
                EXPECT_EQ(server.received().value(0).path, i == 1 ? kToeicPath : kOxfordPath);
            }
            host->navigator()->pop();
        }
        // Removes the entries screen too, so that the next id is tried on a fresh one.
        host->navigator()->pop();
    }
}

// Bodies are compared as bytes and not as parsed JSON, so key order and spacing count as well. The
// screens' read functions are called directly, with no screen on the host.
TEST_F(WordLists, RequestBodiesAreSentByteForByte)
{
    const struct {
        std::optional<QString> userId;
        QByteArray catalogue;
        QByteArray words;
    } cases[] = {
        {QStringLiteral("user-123456"), R"({"request":{"request":{"userID":"user-123456"}}})",
         R"({"request":{"id":"user-123456","name":"toeic-office"}})"},
        // Signed out: JSON null in the catalogue request, the text "null" in the word-list request.
        {std::nullopt, R"({"request":{"request":{"userID":null}}})", R"({"request":{"id":"null","name":"toeic-office"}})"},
    };
    for (const auto &c : cases) {
        setUserId(c.userId);
        server.clearReceived();
        // Each read is finished before the next begins, which is why the received requests can be
        // matched by index below.
        QCoro::waitFor(screens::VocabTitle::readJson(services::Endpoint::toeicVocab));
        QCoro::waitFor(screens::VocabTitle::readJson(services::Endpoint::oxfordVocab));
        QCoro::waitFor(screens::WebVocabListScreen::readJson(QStringLiteral("toeic-office")));
        // This has to stop the test on a wrong count, since the lines below index three requests.
        ASSERT_EQ(server.received().size(), 3);
        EXPECT_EQ(server.received()[0].path, kToeicPath);
        EXPECT_EQ(server.received()[1].path, kOxfordPath);
        EXPECT_EQ(server.received()[2].path, kWordsPath);
        EXPECT_EQ(server.received()[0].body, c.catalogue);
        EXPECT_EQ(server.received()[1].body, c.catalogue);
        EXPECT_EQ(server.received()[2].body, c.words);
    }
}

TEST_F(WordLists, TheCatalogueShowsItsListsInReplyOrderWithTheirPictures)
{
    auto *screen = new screens::VocabTitle(services::Endpoint::toeicVocab, QStringLiteral("TOEIC Vocab"));
    host->push(screen);
    ASSERT_TRUE(contentOf(screen->lists()));
    QList<QAbstractButton *> cards;
    for (auto *card : screen->findChildren<QAbstractButton *>(QStringLiteral("vocabListCard")))
        cards << card;
    ASSERT_EQ(cards.size(), 2);
    // findChildren follows the object tree and not the layout, so the cards are sorted by place,
    // row first and then column. A card at x 500, y 100 gets 1000500 and one at x 20, y 300 gets
    // 3000020, so the upper one comes first. The key holds while x stays below 10000.
    std::sort(cards.begin(), cards.end(), [](auto *a, auto *b) { return a->mapToGlobal(QPoint()).y() * 10000 + a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).y() * 10000 + b->mapToGlobal(QPoint()).x(); });
    EXPECT_EQ(cards[0]->accessibleName(), QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"));
    EXPECT_EQ(cards[1]->accessibleName(), QStringLiteral("คำศัพท์ TOEIC Premium"));
    // A picture that loads shows; one that cannot leaves a plain card with its title.
    auto *loaded = cards[0]->findChild<ui::NetworkImage *>();
    // Pictures arrive after the cards, so both states are waited for. The second address answers
    // 404, which must end in Failed and hide the picture while the title label stays.
    auto *missing = cards[1]->findChild<ui::NetworkImage *>();
    EXPECT_EVENTUALLY(loaded->state() == ui::NetworkImage::State::Loaded);
    EXPECT_EVENTUALLY(missing->state() == ui::NetworkImage::State::Failed);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_FALSE(missing->isVisible());
    EXPECT_TRUE(labelTexts(cards[1]).contains(QStringLiteral("คำศัพท์ TOEIC Premium")));
    host->screenshot(QStringLiteral("vocab-catalogue"));

    cards[0]->click();
    auto *list = qobject_cast<screens::WebVocabListScreen *>(host->navigator()->top());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topBar()->title(), QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"));
    ASSERT_TRUE(contentOf(list->words()));
    // The catalogue and picture requests came earlier, so the word-list request is the last one.
    // Its name is the "name" field of the clicked entry and not the title shown on the card.
    EXPECT_EQ(server.received().last().body, QByteArray(R"({"request":{"id":"user-123456","name":"toeic-office"}})"));
}

// A reply that cannot be read is a failed read: the failed-read line, never "no lists"
// or "no words" as if the list were truly empty.
TEST_F(WordLists, AMalformedCatalogueOrWordListShowsTheFailedReadLineAndLogsOnce)
{
    // The bad replies cover a missing field, a wrong type, a wrong outer shape and an error
    // status. Where a good item stands before a bad one, as with "memo" before 7, the good one
    // must not be shown either: one unreadable item fails the whole list.
    const struct {
        QByteArray path;
        QByteArray reply;
        int status;
    } cases[] = {
        {kToeicPath, R"([{"image": "a", "name": "b", "title": "ok"}, {"image": "a", "name": "b"}])", 200},
        {kToeicPath, R"([{"image": 5, "name": "b", "title": "c"}])", 200},
        {kToeicPath, R"({"image": "a", "name": "b", "title": "c"})", 200},
        {kToeicPath, R"({"error": "down"})", 500},
        {kWordsPath, R"([{"data": [{"word": "memo"}, {"word": 7}]}])", 200},
        {kWordsPath, R"([{"data": [{"word": "memo"}, {"vocab": "desk"}]}])", 200},
        {kWordsPath, R"([{"words": []}])", 200},
        {kWordsPath, R"([])", 200},
    };
    for (const auto &c : cases) {
        server.setReply(c.path, ScriptedHttpServer::Reply::json(c.reply, c.status));
        // Cleared for each case, because the count of error lines below is meant for this one
        // read.
        log.clear();
        QWidget *shown = nullptr;
        if (c.path == kToeicPath) {
            auto *screen = new screens::VocabTitle(services::Endpoint::toeicVocab, QStringLiteral("TOEIC Vocab"));
            host->push(screen);
            // The failed-read line counts as content here, so this wait ends after a failed read
            // as well as after a good one.
            ASSERT_TRUE(contentOf(screen->lists()));
            EXPECT_TRUE(screen->findChildren<QAbstractButton *>(QStringLiteral("vocabListCard")).isEmpty()) << c.reply.constData();
            EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("emptyLists")), nullptr);
            EXPECT_NE(screen->findChild<QLabel *>(QStringLiteral("loadFailed")), nullptr);
            shown = screen;
        } else {
            auto *screen = openList(QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"));
            EXPECT_TRUE(screen->findChildren<QAbstractButton *>(QStringLiteral("wordCard")).isEmpty()) << c.reply.constData();
            EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("emptyWords")), nullptr);
            EXPECT_NE(screen->findChild<QLabel *>(QStringLiteral("loadFailed")), nullptr);
            shown = screen;
        }
        const QStringList errors = log.filter(QStringLiteral("HttpJsonClient error"));
        // One failed read gives one line, whether the status or the shape of the reply was at
        // fault.
        EXPECT_EQ(errors.size(), 1) << c.reply.constData() << " " << log.join(" | ").toStdString();
        // A failed read leaves its screen open; the user is not sent back.
        EXPECT_EQ(host->navigator()->top(), shown);
        host->navigator()->pop();
    }

    // The saved words, read for the first time, likewise.
    server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json(R"({"error": "down"})", 500));
    auto *saved = new screens::SaveWordScreen;
    host->push(saved);
    ASSERT_TRUE(contentOf(saved->words()));
    EXPECT_EQ(saved->findChild<QLabel *>(QStringLiteral("emptyWords")), nullptr);
    EXPECT_NE(saved->findChild<QLabel *>(QStringLiteral("loadFailed")), nullptr);
    host->screenshot(QStringLiteral("saved-words-failed"));
}

// The list name and the reply are the same in each case, so the title alone decides about the PDF
// button. One title has a suffix after "Premium" and keeps its button, which shows that the
// comparison is not by prefix.
TEST_F(WordLists, TheBarLeavesOutPdfForListsWithoutAPrintablePage)
{
    const struct {
        QString title;
        bool pdf;
    } cases[] = {
        {QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"), true},
        {QStringLiteral("คำศัพท์ TOEIC Premium"), false},
        {QStringLiteral("คำศัพท์ TOEIC Premium (ชุดใหม่)"), true}, // only that exact title
        {QStringLiteral("Oxford 3000: ระดับ A2"), false},
        {QStringLiteral("คำศัพท์ TOEIC รวมทุกคำ"), false},
        {QStringLiteral("คำศัพท์เฉพาะทาง"), false},
    };
    for (const auto &c : cases) {
        log.clear();
        auto *screen = openList(c.title);
        auto *bar = screen->findChild<screens::WordListBottomBar *>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->height(), screens::WordListBottomBar::barHeight);
        EXPECT_EQ(bar->width(), screen->width());
        const int quizX = bar->quizButton()->geometry().center().x();
        if (c.pdf) {
            ASSERT_NE(bar->pdfButton(), nullptr) << c.title.toStdString();
            EXPECT_EQ(bar->pdfButton()->text(), QStringLiteral(" PDF"));
            EXPECT_LT(bar->pdfButton()->geometry().center().x(), bar->width() / 2);
            EXPECT_GT(quizX, bar->width() / 2);
            bar->pdfButton()->click();
            ASSERT_FALSE(browser.opened.isEmpty());
            // The opened pages add up over the cases, so the newest is the one to compare.
            EXPECT_EQ(browser.opened.last().toString(), core::Settings::current().vocabPdfPage);
        } else {
            EXPECT_EQ(bar->pdfButton(), nullptr) << c.title.toStdString();
            // Two pixels are allowed because the halves of odd widths are rounded to whole pixels.
            EXPECT_NEAR(quizX, bar->width() / 2, 2) << "the Quiz action alone stands centred";
        }
        EXPECT_EQ(bar->quizButton()->text(), QStringLiteral(" Quiz"));
        // The word cards, in list order, and their number in the log.
        EXPECT_TRUE(log.contains(QStringLiteral("4")));
        QStringList words;
        // Unlike in the catalogue test the cards are not sorted by place, so this also requires
        // that they were created in the order of the reply.
        for (auto *card : screen->findChildren<QAbstractButton *>(QStringLiteral("wordCard")))
            words << card->accessibleName();
        EXPECT_EQ(words, (QStringList{"agenda", "memo", "colleague", "deadline"}));
        // Of the lists without a PDF button only the Oxford one is pictured; the other two take no
        // picture.
        if (c.title.contains(QStringLiteral("Oxford"))) {
            host->screenshot(QStringLiteral("vocab-word-list-quiz-only"));
        } else if (c.pdf) {
            host->screenshot(QStringLiteral("vocab-word-list"));
            support::ScreenHost small({1024, 600});
            small.push(new screens::WebVocabListScreen({QString(), QStringLiteral("toeic-office"), c.title}));
            // Nothing waits for content on the small host, so a fixed pause gives its words time
            // to arrive before the picture.
            QTest::qWait(400);
            small.screenshot(QStringLiteral("vocab-word-list"));
        }
        host->navigator()->pop();
    }
}

// The kind of list screen decides between Delete and Save, and vocab() carries that choice and the
// word to the meaning screen. Exactly one of the two buttons may exist.
TEST_F(WordLists, AWordOpensWithDeleteFromYourVocabAndWithSaveFromAnyOtherList)
{
    auto *saved = new screens::SaveWordScreen;
    host->push(saved);
    ASSERT_TRUE(contentOf(saved->words()));
    auto *meaning = openWordCard(saved, QStringLiteral("memo"));
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(vocab().word, QStringLiteral("memo"));
    EXPECT_TRUE(vocab().isSavedWord);
    EXPECT_NE(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningDeleteBtn")), nullptr);
    EXPECT_EQ(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningSaveBtn")), nullptr);
    host->navigator()->pop();
    host->navigator()->pop();

    // The second title resembles that of the saved words on purpose: a web list with such a title
    // must still offer Save.
    for (const QString &title : {QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"), QStringLiteral("Your Vocabulary")}) {
        auto *list = openList(title);
        meaning = openWordCard(list, QStringLiteral("memo"));
        ASSERT_NE(meaning, nullptr);
        EXPECT_FALSE(vocab().isSavedWord) << title.toStdString();
        EXPECT_NE(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningSaveBtn")), nullptr);
        EXPECT_EQ(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningDeleteBtn")), nullptr);
        host->navigator()->pop();
        host->navigator()->pop();
    }
}

TEST_F(WordLists, EachListsQuizAddsItsWholeListToThePool)
{
    // Starts as true so that the check after the click proves that a web list's Quiz clears it.
    vocab().isSavedWord = true;
    const QStringList first{"agenda", "memo", "colleague", "deadline"};
    // "memo" is in both lists, so after both Quizzes the pool holds 4 + 3 = 7 entries, not the 6
    // different words.
    const QStringList second{"memo", "invoice", "budget"};
    auto *list = openList(QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน"));
    list->findChild<screens::WordListBottomBar *>()->quizButton()->click();
    ASSERT_NE(qobject_cast<screens::VocabQuizScreen *>(host->navigator()->top()), nullptr);
    EXPECT_FALSE(vocab().isSavedWord);
    // Both sides are sorted, because the pool's contents are checked and not its order.
    EXPECT_EQ(sorted(quiz().wordPool), sorted(first));
    // The quiz screen and the list are both closed, and the pool must outlive them for the sum at
    // the end to hold.
    host->navigator()->pop();
    host->navigator()->pop();

    // The request path is the same for both lists, since the name travels in the body, so the
    // second list needs its reply changed before it opens.
    server.setReply(kWordsPath, ScriptedHttpServer::Reply::json(wordsReply(second)));
    list = openList(QStringLiteral("คำศัพท์ TOEIC: การเงินและบัญชี"), QStringLiteral("toeic-finance"));
    list->findChild<screens::WordListBottomBar *>()->quizButton()->click();
    ASSERT_NE(qobject_cast<screens::VocabQuizScreen *>(host->navigator()->top()), nullptr);
    // Both lists, "memo" twice: the pool keeps every word a Quiz added.
    EXPECT_EQ(sorted(quiz().wordPool), sorted(first + second));
}

TEST_F(WordLists, SavedWordsFollowDeletesAndOfferTheirPageAndQuiz)
{
    auto *saved = new screens::SaveWordScreen;
    host->push(saved);
    ASSERT_TRUE(contentOf(saved->words()));
    // The saved words are asked for by user id alone; this request has no list name.
    EXPECT_EQ(server.received().last().body, QByteArray(R"({"request":{"id":"user-123456"}})"));
    auto *bar = saved->findChild<screens::WordListBottomBar *>();
    ASSERT_NE(bar->pdfButton(), nullptr);
    bar->pdfButton()->click();
    EXPECT_EVENTUALLY(!browser.opened.isEmpty());
    // The saved words have a page of their own for each user, built from the site's address and
    // the stored id, where the other lists share one fixed page.
    EXPECT_EQ(browser.opened.value(0).toString(), core::Settings::current().webSiteAddress + "/saveword/user-123456");

    // Deleting a word on its meaning screen: the saved words are fetched again at once.
    auto *meaning = openWordCard(saved, QStringLiteral("lamp"));
    ASSERT_NE(meaning, nullptr);
    server.setReply(kDeletePath, ScriptedHttpServer::Reply::json(R"([{"status": "success"}])"));
    // Both replies must be in place before Delete is clicked, since the list is read again right
    // after the deletion. This one no longer has "lamp", so a card that remains would show that
    // the old words were kept.
    server.setReply(kSavedWordsPath, ScriptedHttpServer::Reply::json(savedWordsReply({"desk", "memo"})));
    meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningDeleteBtn"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog("successDialog") != nullptr; }, 5000));
    button<QPushButton>(dialog("successDialog"), QStringLiteral("ปิด"))->click();
    // Closing the dialog must itself lead back to the saved words; the test does not pop the
    // meaning screen.
    EXPECT_EVENTUALLY_EQ(host->navigator()->top(), static_cast<QWidget *>(saved));
    ASSERT_TRUE(contentOf(saved->words()));
    EXPECT_EQ(button(saved, QStringLiteral("lamp")), nullptr);
    EXPECT_NE(button(saved, QStringLiteral("desk")), nullptr);
    host->screenshot(QStringLiteral("vocab-saved-words"));

    // The bar is looked up again instead of using the earlier pointer, so the click is right even
    // if the second read rebuilt it.
    saved->findChild<screens::WordListBottomBar *>()->quizButton()->click();
    ASSERT_NE(qobject_cast<screens::VocabQuizScreen *>(host->navigator()->top()), nullptr);
    // A Quiz over saved words has the flag set, where a web list's Quiz clears it.
    EXPECT_TRUE(vocab().isSavedWord);
    // The expected words are written in sorted order already, and the deleted "lamp" must not
    // reach the pool.
    EXPECT_EQ(sorted(quiz().wordPool), (QStringList{"desk", "memo"}));
}

} // namespace
} // namespace vocab_test
