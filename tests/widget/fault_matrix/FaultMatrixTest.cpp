// The fault matrix: each screen that fetches, opened while the dev server plays one of
// its fault modes on that screen's path, settles on its neutral state (no crash, no
// endless spinner, no half-built content); once the fault is cleared and the screen is
// opened again it shows the real content. A slow server still delivers the content.
//
// To add a screen: one row in fetchingScreens() with the path its request goes to, how
// to open it and what its real content looks like (and, for a fetch that a press on the
// screen starts, that press and when it has settled; for a list with a line saying it is
// empty, that line, which a failed read must not show).
#include "DevServerFixture.h"
#include "FakeAudioPlayer.h"
#include "FakeTextToSpeech.h"
#include "FakeUrlOpener.h"
#include "FakeVideoPlayer.h"
#include "ScreenHost.h"
#include "TestEnvironment.h"
#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "core/TestLink.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/analytics/AnalyticPage.h"
#include "screens/analytics/ScoreAnalytics.h"
#include "screens/course/CourseDetailTwo.h"
#include "screens/course/CourseScreen.h"
#include "screens/course/ListCard.h"
#include "screens/course/VdoScreen.h"
#include "screens/fav_answer/FavAnswerList.h"
#include "screens/quiz_from_test/QuizFromTestScreen.h"
#include "screens/quiz/FinishQuizScreen.h"
#include "screens/quiz/QuizTitleList.h"
#include "screens/test/TestRecord.h"
#include "screens/test/TestRecordCollectionView.h"
#include "screens/test/TestTitleCollectionView.h"
#include "screens/test/TestTitleList.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/TestSectionPage.h"
#include "screens/web_vocab/TranslationCell.h"
#include "screens/web_vocab/VocabMeaningScreen.h"
#include "screens/web_vocab/VocabTitle.h"
#include "screens/web_vocab/WebVocabListScreen.h"
#include "services/fav_answer/GetTestFavAnswer.h"
#include "services/http/Endpoints.h"
#include "services/http/HttpJsonClient.h"
#include "services/login/SaveUserSession.h"
#include "services/quiz/GetQuiz.h"
#include "services/test/GetReadingTest.h"
#include "services/test/TestTitle.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "state/VocabMeaningProvider.h"
#include "ui/CardButton.h"
#include "ui/FutureView.h"
#include "ui/Navigator.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace quintavel;
namespace support = quintavel::testing;

namespace {

// The dev server's fault modes.
const QStringList kModes{QStringLiteral("status:500"), QStringLiteral("html-200"), QStringLiteral("hang"),
                         QStringLiteral("reset"), QStringLiteral("slow")};

struct FetchingScreen {
    QString name;
    QString faultPath; // a trailing "*" covers every path with that beginning
    std::function<QWidget *()> open;
    std::function<bool(QWidget *)> showsContent;
    // For a fetch that a press starts: the press, once the screen is ready for it, and
    // when that fetch has settled. Without them the screen's own fetches are watched.
    std::function<bool(QWidget *)> press = nullptr;
    std::function<bool(QWidget *)> pressSettled = nullptr;
    // A list that says when it is empty: the object name of that line, which a failed
    // read must never show (it shows the failed-read line in its place).
    const char *emptyLine = nullptr;
};

state::TestAndQuizProvider &testState() { return state::Providers::get<state::TestAndQuizProvider>(); }

// No request of the screen is still waiting.
bool settled(QWidget *screen)
{
    const auto views = screen->findChildren<ui::FutureView *>();
    if (views.isEmpty())
        return false;
    for (auto *view : views)
        if (view->state() == ui::FutureView::State::Waiting || view->state() == ui::FutureView::State::Idle)
            return false;
    return true;
}

bool showsLabel(QWidget *screen, const char *name)
{
    auto *label = screen->findChild<QLabel *>(QString::fromLatin1(name));
    return label && label->isVisibleTo(screen->window());
}

bool showsNamed(QWidget *screen, const char *name)
{
    for (auto *widget : screen->findChildren<QWidget *>(QString::fromLatin1(name)))
        if (widget->isVisibleTo(screen->window()))
            return true;
    return false;
}

bool showsCards(QWidget *screen)
{
    for (auto *card : screen->findChildren<ui::CardButton *>())
        if (card->isVisibleTo(screen->window()))
            return true;
    return false;
}

// The course's second lesson, pressed once the course has shown its lessons.
bool pressLesson(QWidget *screen)
{
    auto *course = qobject_cast<screens::CourseScreen *>(screen);
    if (!QTest::qWaitFor([&] { return course->view()->state() == ui::FutureView::State::Content; }, 30000))
        return false;
    auto *lessons = course->findChild<screens::CourseDetailTwo *>();
    if (!lessons || lessons->cards().size() < 2)
        return false;
    QTest::mouseClick(lessons->cards().at(1), Qt::LeftButton);
    return true;
}

bool lessonSettled(QWidget *screen)
{
    auto *lessons = screen->findChild<screens::CourseDetailTwo *>();
    return lessons && !lessons->isLoading();
}

// The flag of a part's quiz list, pressed as soon as the list has begun to read.
bool pressFinishedFlag(QWidget *screen)
{
    auto *flag = screen->findChild<QToolButton *>(QStringLiteral("finishedQuizzes"));
    auto *list = screen->findChild<ui::FutureView *>(QStringLiteral("quizTitleLoader"));
    if (!flag || !list
        || !QTest::qWaitFor([&] { return list->state() != ui::FutureView::State::Idle; }, 30000))
        return false;
    QTest::mouseClick(flag, Qt::LeftButton);
    return true;
}

screens::FinishQuizScreen *finishedScreen(QWidget *screen)
{
    auto *navigator = ui::Navigator::of(screen);
    return navigator ? qobject_cast<screens::FinishQuizScreen *>(navigator->top()) : nullptr;
}

bool finishedSettled(QWidget *screen)
{
    auto *finished = finishedScreen(screen);
    return finished && finished->view()->state() == ui::FutureView::State::Content;
}

bool lessonOpen(QWidget *screen)
{
    auto *navigator = ui::Navigator::of(screen);
    return navigator && qobject_cast<screens::VdoScreen *>(navigator->top()) != nullptr;
}

class FaultMatrix : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::DevServerProcess;
        ASSERT_TRUE(support::DevServerFixture::start(*server));
        ASSERT_TRUE(support::DevServerFixture::signIn("fault-learner-01", "Somchai", "http://127.0.0.1/p.png"));

        // One finished quiz of Part 5, saved under the quiz's id, which fetching it stores.
        state::RecordAnswerProvider records;
        const core::Json answers = core::Json::parse(R"([{"title":"Question 1","choiceIndex":2}])");
        const core::Json scores = core::Json::parse(R"([{"title":"Question 1","score":1}])");
        const core::Json timeUse = core::Json::parse(
            R"({"timeUse":"00:10:00","userOnTime":"UserOnTimeReading.notTimer","expectedTime":"01:15:00"})");
        const auto quizzes = QCoro::waitFor(services::GetQuiz::getQuizTitle(QStringLiteral("Part 5")));
        ASSERT_FALSE(quizzes.empty());
        ASSERT_FALSE(QCoro::waitFor(services::GetQuiz::getQuiz(quizzes.front().quizLink.value_or(QString()),
                                                              core::TestPart::reading))
                         .empty());
        ASSERT_EQ(QCoro::waitFor(records.saveAnswerToCloud(answers, QStringLiteral("Part5"), scores, timeUse)),
                  QStringLiteral("success"));

        const auto reading = QCoro::waitFor(services::TestTitle::getTestTitle(QStringLiteral("Reading")));
        ASSERT_FALSE(reading.empty());
        readingEntry = new core::ActualTestTitleDataModel(reading.front());
        // Fetching the test stores its id, under which one answer record, one section taken
        // on its own and one favourite are saved.
        const auto sections = QCoro::waitFor(services::GetReadingTest::getReadingTest(*readingEntry->detailsLink));
        ASSERT_FALSE(sections.empty());
        ASSERT_EQ(QCoro::waitFor(records.saveAnswerToCloud(answers, readingEntry->rcOrLCID.value_or(QString()), scores,
                                                           timeUse)),
                  QStringLiteral("success"));
        ASSERT_EQ(QCoro::waitFor(records.saveQuizFromTestToCloud(
                      answers, state::RecordAnswerProvider::sectionKey(sections.front()), scores, timeUse)),
                  QStringLiteral("success"));
        const QString testId = core::TestLink::readingTestId(*readingEntry->detailsLink);
        ASSERT_EQ(QCoro::waitFor(services::GetTestFavAnswer::saveTestFavAnswer(
                      QStringLiteral("Reading"), QStringLiteral("Question 101"), readingEntry->title.value_or(testId),
                      testId)),
                  QStringLiteral("success"));
        // A hanging server is given up after this much silence.
        services::HttpJsonClient::setSilenceLimit(std::chrono::milliseconds(2500));
    }

    static void TearDownTestSuite()
    {
        services::HttpJsonClient::setSilenceLimit(std::chrono::seconds(30));
        delete server;
        delete readingEntry;
    }

    void SetUp() override
    {
        auto &services = support::TestEnvironment::services();
        services.publish(api::services::kAudioPlayer, &audio);
        services.publish(api::services::kTextToSpeech, &speech);
        services.publish(api::services::kUrlOpener, &browser);
        services.publish(api::services::kVideoPlayer, &videos);
    }

    void TearDown() override { support::TestEnvironment::services().publish(api::services::kVideoPlayer, nullptr); }

    // The screens that fetch, one row each.
    static std::vector<FetchingScreen> fetchingScreens()
    {
        const core::ActualTestTitleDataModel entry = *readingEntry;
        return {
            {QStringLiteral("catalogue"), QStringLiteral("/v2/test-and-quiz/test/test-title/*"),
             [] { return new screens::TestTitleList(QStringLiteral("Reading")); },
             [](QWidget *s) { return s->findChild<screens::TestTitleCollectionView *>() != nullptr; }},
            {QStringLiteral("test content"), QStringLiteral("/v2/test-and-quiz/test/reading-test/*"),
             [entry] {
                 auto &state = testState();
                 state.currentTest = {entry};
                 state.testPart = core::TestPart::reading;
                 state.selectedPart = QStringLiteral("Reading");
                 state.actionType = core::ActionType::test;
                 state.testStatus = core::TestStatus::newTest;
                 state.userOnTimeReading = core::UserOnTimeReading::notTimer;
                 state.timeLeft = state.timeUse = state.expectedTime = QString();
                 state.isResume = false;
                 state.clearUserAnswer();
                 return new screens::TestSectionPage;
             },
             [](QWidget *s) { return !s->findChildren<screens::ChoiceListView *>().isEmpty(); }},
            {QStringLiteral("records"), QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get"),
             [entry] { return new screens::TestRecord(entry); },
             [](QWidget *s) {
                 return s->findChild<screens::TestRecordCollectionView *>() != nullptr && !showsLabel(s, "noRecords");
             },
             nullptr, nullptr, "noRecords"},
            // The part's finished quizzes, then its titles: both requests fail alike.
            {QStringLiteral("quiz list"), QStringLiteral("/v2/test-and-quiz/*"),
             [] { return new screens::QuizTitleList(QStringLiteral("Part 5")); }, showsCards},
            // The flag pressed while the part's list reads its finished quizzes.
            {QStringLiteral("finished quizzes"), QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get-all"),
             [] { return new screens::QuizTitleList(QStringLiteral("Part 5")); },
             [](QWidget *s) {
                 auto *finished = finishedScreen(s);
                 return finished && showsNamed(finished, "finishedQuizCard");
             },
             pressFinishedFlag, finishedSettled, "emptyGrid"},
            {QStringLiteral("meanings"), QStringLiteral("/api/app/get-meaning"),
             [] {
                 state::Providers::get<state::VocabMeaningProvider>().word = QStringLiteral("agenda");
                 return new screens::VocabMeaningScreen;
             },
             [](QWidget *s) { return !s->findChildren<screens::TranslationCell *>().isEmpty(); }},
            {QStringLiteral("saved answers"), QStringLiteral("/v2/test-and-quiz/user/fav-answer/get-all"),
             [] { return new screens::FavAnswerList(QStringLiteral("Reading")); }, showsCards, nullptr, nullptr,
             "favNeutralText"},
            {QStringLiteral("finished sections"),
             QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get-all-quiz-from-test"),
             [entry] {
                 testState().testPart = core::TestPart::reading;
                 return new screens::QuizFromTestScreen(entry, true);
             },
             showsCards, nullptr, nullptr, "noQuizzes"},
            {QStringLiteral("quiz-from-test grid"), QStringLiteral("/v2/test-and-quiz/test/reading-test/*"),
             [entry] {
                 testState().testPart = core::TestPart::reading;
                 return new screens::QuizFromTestScreen(entry, false);
             },
             showsCards, nullptr, nullptr, "noQuizzes"},
            {QStringLiteral("analytics"), QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get-all"),
             [] { return new screens::AnalyticPage; },
             [](QWidget *s) {
                 auto *done = s->findChild<QLabel *>(QStringLiteral("testDone"));
                 return done && done->text() != QStringLiteral("0");
             }},
            {QStringLiteral("course"), QStringLiteral("/api/app/course"),
             [] { return new screens::CourseScreen(QStringLiteral("เรียนแกรมม่า")); },
             [](QWidget *s) { return s->findChild<screens::CourseDetailTwo *>() != nullptr; }},
            {QStringLiteral("lesson video"), QStringLiteral("/api/app/course-vdo"),
             [] { return new screens::CourseScreen(QStringLiteral("เรียนแกรมม่า")); }, lessonOpen, pressLesson,
             lessonSettled},
            {QStringLiteral("vocabulary lists"), QStringLiteral("/api/app/toeic-vocab"),
             [] { return new screens::VocabTitle(services::Endpoint::toeicVocab, QStringLiteral("TOEIC Vocab")); },
             [](QWidget *s) { return showsNamed(s, "vocabListCard"); }, nullptr, nullptr, "emptyLists"},
            {QStringLiteral("word list"), QStringLiteral("/api/app/get-vocab"),
             [] {
                 return new screens::WebVocabListScreen(
                     {QString(), QStringLiteral("toeic-office"), QStringLiteral("คำศัพท์ TOEIC: ในที่ทำงาน")});
             },
             [](QWidget *s) { return showsNamed(s, "wordCard"); }, nullptr, nullptr, "emptyWords"},
        };
    }

    inline static support::DevServerProcess *server = nullptr;
    inline static core::ActualTestTitleDataModel *readingEntry = nullptr;
    support::FakeAudioPlayerFactory audio;
    support::FakeTextToSpeech speech;
    support::FakeUrlOpener browser;
    support::FakeVideoPlayerFactory videos;
};

// Opens a row's screen and presses what starts its fetch, if anything does.
QWidget *openScreen(support::ScreenHost &host, const FetchingScreen &screen)
{
    QWidget *page = host.push(screen.open());
    if (screen.press && !screen.press(page))
        ADD_FAILURE() << screen.name.toStdString() << ": the press that starts the fetch could not be made";
    return page;
}

// Back to the host's first screen, closing whatever the row opened over it.
void closeAll(support::ScreenHost &host)
{
    while (host.navigator()->depth() > 1)
        host.navigator()->pop();
}

TEST_F(FaultMatrix, EveryFetchingScreenSettlesUnderEveryFaultAndRecoversWhenItClears)
{
    support::ScreenHost host;
    std::map<QString, std::map<QString, QString>> matrix; // screen -> mode -> outcome
    for (const FetchingScreen &screen : fetchingScreens()) {
        // Without a fault first: the row's content test must be able to tell.
        {
            QWidget *page = openScreen(host, screen);
            ASSERT_TRUE(QTest::qWaitFor([&] { return screen.showsContent(page); }, 30000))
                << screen.name.toStdString() << " shows no content even without a fault";
            closeAll(host);
        }
        for (const QString &mode : kModes) {
            SCOPED_TRACE((screen.name + QStringLiteral(" under ") + mode).toStdString());
            ASSERT_TRUE(server->setFault(screen.faultPath, mode));
            QWidget *page = openScreen(host, screen);
            const auto hasSettled = [&] { return screen.pressSettled ? screen.pressSettled(page) : settled(page); };
            QString outcome = QStringLiteral("pass");
            if (mode.startsWith(QLatin1String("slow"))) {
                // Slow is not a failure: the content arrives, only later.
                if (!QTest::qWaitFor([&] { return screen.showsContent(page); }, 60000))
                    outcome = QStringLiteral("no content from a slow server");
            } else if (!QTest::qWaitFor(hasSettled, 60000)) {
                outcome = QStringLiteral("still waiting");
            } else if (screen.showsContent(page)) {
                outcome = QStringLiteral("content from a failed reply");
            } else if (QWidget *shown = host.navigator()->top(); screen.emptyLine && showsNamed(shown, screen.emptyLine)) {
                outcome = QStringLiteral("a failed read shown as an empty list");
            } else if (screen.emptyLine && !showsNamed(shown, "loadFailed")) {
                outcome = QStringLiteral("no failed-read line");
            }
            host.screenshot(QStringLiteral("fault-%1-%2").arg(screen.name, mode).replace(QRegularExpression("[ :]"), "-"));
            closeAll(host);

            ASSERT_TRUE(server->clearFaults());
            page = openScreen(host, screen);
            if (outcome == QLatin1String("pass") && !QTest::qWaitFor([&] { return screen.showsContent(page); }, 30000))
                outcome = QStringLiteral("no content once cleared");
            closeAll(host);
            EXPECT_EQ(outcome, QStringLiteral("pass"));
            matrix[screen.name][mode] = outcome;
        }
    }
    // The matrix as the README shows it.
    QString table = QStringLiteral("| screen | ") + kModes.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    for (const auto &[name, row] : matrix) {
        table += QStringLiteral("| ") + name;
        for (const QString &mode : kModes)
            table += QStringLiteral(" | ") + row.at(mode);
        table += QStringLiteral(" |\n");
    }
    std::printf("%s", table.toUtf8().constData());
}

} // namespace
