// The review of a fetched test against the real dev server, as a learner goes through it:
// an answer sheet at both window sizes, the favourite star, the words of the answer, a
// word's Thai meanings, speaking the word and saving it.
#include "AppState.h"
#include "DevServerFixture.h"
#include "Eventually.h"
#include "FakeAudioPlayer.h"
#include "FakeTextToSpeech.h"
#include "FakeUrlOpener.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/answer_vocab/VocabAnswerScreen.h"
#include "screens/test_section/results/AnswerScriptPlayer.h"
#include "screens/test_section/results/ListeningAnswer.h"
#include "screens/test_section/results/ReadingAnswer.h"
#include "screens/web_vocab/ShowWordList.h"
#include "screens/web_vocab/TranslationCell.h"
#include "screens/web_vocab/VocabMeaningScreen.h"
#include "screens/web_vocab/WordListView.h"
#include "services/fav_answer/GetTestFavAnswer.h"
#include "services/test/GetListeningTest.h"
#include "services/test/GetReadingTest.h"
#include "services/test/TestTitle.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "state/VocabMeaningProvider.h"
#include "ui/AlertDialog.h"
#include "ui/BottomSheet.h"
#include "ui/FutureView.h"
#include "ui/IconButton.h"
#include "ui/ModalOverlay.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quintavel;
namespace support = quintavel::testing;
using Sections = std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>;
using quintavel::testing::testState;

namespace {

state::VocabMeaningProvider &vocab() { return state::Providers::get<state::VocabMeaningProvider>(); }

// Returns a copy of the first question with that number, in section order, or an empty optional
// when no section holds it. Callers assert on the result before dereferencing it, so a change in
// the served tests fails with a message and not a crash.
std::optional<core::Questions> questionNumbered(const Sections &sections, int number)
{
    for (const auto &section : sections)
        for (const auto &question : section.quizDetails)
            if (question.titleNumber() == number)
                return question;
    return std::nullopt;
}

// The words the demo dictionary of the dev server knows.
QStringList knownWords()
{
    QFile file(support::TestEnvironment::sourcePath(QStringLiteral("devserver/content/vocab/meanings.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // With exceptions switched off, malformed JSON gives a discarded value for which is_object()
    // is false. An unreadable file and a broken one therefore both yield an empty list, and the
    // journey below then stops at its check for a known word.
    const auto dictionary = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    QStringList words;
    if (dictionary.is_object())
        for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry)
            words << QString::fromStdString(entry.key()).toLower();
    return words;
}

// isVisibleTo() asks whether a label would show if the window did, so labels that are hidden, or
// sit in a hidden parent, are left out. It takes no account of clipping or of what lies on top,
// which is why the sheet test also checks geometry.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    for (auto *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root->window()))
            texts << label->text();
    return texts;
}

// The server, the sign-in and the fetched tests are shared by the whole suite through static
// pointers, because starting and fetching are slow. The fakes are ordinary members and so are new
// for each test. Tests read the shared sections and take copies of the questions they need.
class AnswerReview : public ::testing::Test {
protected:
    // The steps depend on one another: the server must run before the sign-in, and titles must be
    // fetched before the tests their links lead to. A failed ASSERT returns at once and leaves the
    // remaining pointers null.
    static void SetUpTestSuite()
    {
        // Stored in the static pointer before it is started, so TearDownTestSuite deletes it even
        // when the start fails.
        server = new support::DevServerProcess;
        ASSERT_TRUE(support::DevServerFixture::start(*server));
        ASSERT_TRUE(support::DevServerFixture::signIn("demo-learner-01", "Somchai", "http://127.0.0.1/p.png"));

        const auto listening = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Listening")));
        ASSERT_FALSE(listening.empty());
        // Copied to the heap because the fetched list is local to this function, while SetUp needs
        // the entry for every test.
        listeningEntry = new core::ActualTestTitleDataModel(listening.front());
        // QCoro::waitFor runs an event loop until the coroutine finishes, so the sections are
        // complete when they are copied here.
        listeningSections = new Sections(QCoro::waitFor(services::GetListeningTest::getListeningTest(*listening.front().detailsLink)));
        const auto reading = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Reading")));
        ASSERT_FALSE(reading.empty());
        readingSections = new Sections(QCoro::waitFor(services::GetReadingTest::getReadingTest(*reading.front().detailsLink)));
    }

    // Deleting a null pointer does nothing, so this also works after a set-up that stopped half
    // way.
    static void TearDownTestSuite()
    {
        delete server;
        delete listeningEntry;
        delete listeningSections;
        delete readingSections;
    }

    // The published addresses belong to this test object, so they have to be published again for
    // each test. The shared test state is reset here too, since it would otherwise carry answers
    // and settings over from the test before.
    void SetUp() override
    {
        auto &services = support::TestEnvironment::services();
        services.publish(api::services::kAudioPlayer, &audio);
        services.publish(api::services::kTextToSpeech, &speech);
        services.publish(api::services::kUrlOpener, &browser);
        auto &t = testState();
        t.clearUserAnswer();
        t.testPart = core::TestPart::listening;
        t.selectedPart = QStringLiteral("Listening");
        t.actionType = core::ActionType::test;
        t.testStatus = core::TestStatus::justFinished;
        t.currentTest = {*listeningEntry};
    }

    // Opens `answer` as the review does, in a bottom sheet 0.9 of the window high.
    template <typename Sheet>
    static Sheet *openInSheet(support::ScreenHost &host, Sheet *answer)
    {
        auto *sheet = new ui::BottomSheet(host.window(), answer);
        sheet->setHeightFraction(0.9);
        sheet->open();
        QTest::qWait(500); // the sheet slides up
        // Hands back the content and not the sheet, with its own type, so a test can go straight
        // on to its buttons.
        return answer;
    }

    inline static support::DevServerProcess *server = nullptr;
    inline static core::ActualTestTitleDataModel *listeningEntry = nullptr;
    inline static Sections *listeningSections = nullptr;
    inline static Sections *readingSections = nullptr;
    support::FakeAudioPlayerFactory audio;
    support::FakeTextToSpeech speech;
    support::FakeUrlOpener browser;
};

// Each size gets a new window, so nothing from the first pass is left in the second. The listening
// sheet is checked in detail; the reading sheet is opened and photographed.
TEST_F(AnswerReview, FetchedAnswerSheetsShowTheirExplanationAtBothWindowSizes)
{
    const auto listening = questionNumbered(*listeningSections, 32);
    const auto reading = questionNumbered(*readingSections, 5);
    ASSERT_TRUE(listening && reading);
    for (const QSize size : {QSize(1280, 720), QSize(1024, 600)}) {
        support::ScreenHost host(size);
        auto *answer = openInSheet(host, new screens::ListeningAnswer(*listening, false, false));
        const QStringList texts = shownTexts(answer);
        EXPECT_TRUE(texts.contains(QStringLiteral("Question 32")));
        // The key ties two labels together: with a key of "B", one label must be the Thai sentence
        // ending in "B" and another must contain the explanation heading with "(B)".
        const QString key = core::json_fields::textOrEmpty(listening->correctChoice);
        EXPECT_TRUE(texts.contains(QStringLiteral("คำตอบที่ถูกต้องคือ ") + key));
        // The explanation arrives with its line breaks and its Thai.
        const QStringList explanation = texts.filter(QStringLiteral("เฉลย (%1)").arg(key));
        // filter() matches substrings, so this finds the one label that contains the heading,
        // whatever text follows it. It must be fatal, because first() below needs an element; on
        // failure all shown texts are printed.
        ASSERT_EQ(explanation.size(), 1) << texts.join('|').toStdString();
        EXPECT_TRUE(explanation.first().contains(QLatin1Char('\n')));
        // The literal is a backslash followed by an n, two characters, which would appear if an
        // escaped line break reached the label undecoded.
        EXPECT_FALSE(explanation.first().contains(QStringLiteral("\\n")));
        // Nothing of the bar or the clip player is squeezed out of the sheet.
        for (QWidget *control : {static_cast<QWidget *>(answer->starButton()), static_cast<QWidget *>(answer->vocabularyLink()),
                                 static_cast<QWidget *>(answer->player())}) {
            // The control's own coordinates are relative to its parent, so its corner is mapped to
            // the window before the whole rectangle is tested against the window's.
            const QRect inWindow(control->mapTo(host.window(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(host.window()->rect().contains(inWindow)) << control->objectName().toStdString();
            EXPECT_TRUE(control->isVisibleTo(host.window()) && !control->size().isEmpty());
        }
        // A link narrower than its size hint would have its text cut, even though it lies within
        // the window.
        EXPECT_GE(answer->vocabularyLink()->width(), answer->vocabularyLink()->sizeHint().width());
        host.screenshot(QStringLiteral("review-answer-listening"));

        for (auto *overlay : ui::ModalOverlay::openOverlays(host.window()))
            overlay->dismiss();
        // Dismissed overlays may take a while to go. Waiting for an empty list keeps the listening
        // sheet out of the reading screenshot.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui::ModalOverlay::openOverlays(host.window()).isEmpty(); }, 5000));
        openInSheet(host, new screens::ReadingAnswer(*reading, false, false));
        host.screenshot(QStringLiteral("review-answer-reading"));
    }
}

// One continuous journey: each step works on the screen the previous one opened, so the order
// cannot change. Steps whose result is needed later use ASSERT, the others EXPECT.
TEST_F(AnswerReview, FromAnAnswerTheLearnerMarksAFavouriteHearsAndSavesAWord)
{
    const auto question = questionNumbered(*listeningSections, 32);
    ASSERT_TRUE(question);
    support::ScreenHost host;
    auto *answer = openInSheet(host, new screens::ListeningAnswer(*question, false, false));

    // The star files the question among the favourites on the server.
    QTest::mouseClick(answer->starButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY_WITHIN(answer->isFavourite(), 10000);
    // Asks the server itself, by section, question title and content id, so the star's look alone
    // is not taken as proof of saving.
    EXPECT_EQ(QCoro::waitFor(services::GetTestFavAnswer::getTestFavAnswer(
                  QStringLiteral("Listening"), QStringLiteral("Question 32"),
                  core::json_fields::textOrEmpty(question->quizContentID))),
              QStringLiteral("success"));

    // The words of the answer cover the sheet; one the dictionary knows opens its meanings.
    QTest::mouseClick(answer->vocabularyLink(), Qt::LeftButton);
    auto *words = host.window()->findChild<screens::VocabAnswerScreen *>();
    ASSERT_NE(words, nullptr);
    EXPECT_EVENTUALLY(words->isVisible());
    const QStringList known = knownWords();
    QString word;
    // Takes the first listed word that is in the dictionary. The dictionary keys were lower-cased
    // and contains() is case-sensitive, so "Meeting" would be passed over while "meeting" matches.
    for (const QString &candidate : words->words())
        if (known.contains(candidate)) {
            word = candidate;
            break;
        }
    ASSERT_FALSE(word.isEmpty()) << words->words().join(' ').toStdString();
    host.screenshot(QStringLiteral("review-answer-words"));
    auto *view = words->list()->list();
    const auto rows = view->findItems(word, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    // visualItemRect() is in viewport coordinates, so a row scrolled out of view would put the
    // click outside the viewport. Scrolling comes first for that reason.
    view->scrollToItem(rows.first());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(rows.first()).center());

    screens::VocabMeaningScreen *meaning = nullptr;
    // The lambda stores what it finds in `meaning`, so the pointer is set as soon as the wait
    // succeeds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (meaning = host.window()->findChild<screens::VocabMeaningScreen *>()) != nullptr; }, 5000));
    EXPECT_EVENTUALLY_EQ_WITHIN(meaning->body()->state(), ui::FutureView::State::Content, 10000);
    EXPECT_FALSE(meaning->findChildren<screens::TranslationCell *>().isEmpty());
    EXPECT_TRUE(meaning->isVisible());
    host.screenshot(QStringLiteral("review-word-meaning"));

    // Empties the record so that the indexes below count from this press of the speak button. The
    // word is expected in the second of its five requests.
    speech.clear();
    QTest::mouseClick(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningSpeakBtn")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.requests().size() == 5; }, 5000));
    EXPECT_EQ(speech.requests()[1].name, QStringLiteral("speak"));
    EXPECT_EQ(speech.requests()[1].value.toString(), word);

    QTest::mouseClick(meaning->findChild<ui::IconButton *>(QStringLiteral("MeaningSaveBtn")), Qt::LeftButton);
    ui::ModalOverlay *success = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The dialog is looked up afresh on each poll by its object name, since other overlays
            // are open at the same time.
            for (auto *overlay : ui::ModalOverlay::openOverlays(host.window()))
                if (overlay->objectName() == QStringLiteral("successDialog"))
                    success = overlay;
            return success != nullptr;
        },
        10000));
    host.screenshot(QStringLiteral("review-word-saved"));
    // Reads the saved words back through the provider. The test looks for the word among them and
    // does not compare the whole list, so other saved words do no harm.
    QStringList saved;
    for (const auto &entry : QCoro::waitFor(vocab().getSaveWord()))
        saved << entry.word;
    EXPECT_TRUE(saved.contains(word)) << saved.join(' ').toStdString();
}

} // namespace
