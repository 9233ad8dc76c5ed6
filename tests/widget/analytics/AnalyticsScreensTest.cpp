// The Analytics tab against a scripted content server: the records it asks for, the
// score card, "No Record Data", the per-part screen and the score trend.
#include "Eventually.h"
#include "PayloadEncryptor.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestSettings.h"
#include "core/PreferencesStore.h"
#include "screens/analytics/AnalyticEachPartScreen.h"
#include "screens/analytics/AnalyticPage.h"
#include "screens/analytics/ScoreAnalytics.h"
#include "screens/analytics/ScoreTrendCard.h"
#include "screens/test_section/results/ResultDetailCell.h"
#include "state/Providers.h"
#include "ui/CardButton.h"
#include "ui/FutureView.h"
#include "ui/ScoreTrendChart.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quintavel;
namespace support = quintavel::testing;
using json = nlohmann::ordered_json;
using support::ScriptedHttpServer;

namespace {

const QByteArray kGetAll = "/v2/test-and-quiz/user/answer-and-score/get-all";

// One attempt with `right` of 100 questions right (the first ones), saved at `time`.
json attempt(int right, qint64 time)
{
    // Because the right answers come first, the count also decides which parts are full: 75 covers
    // questions 1 to 75 and leaves 76 to 100 wrong.
    json scores = json::array();
    for (int number = 1; number <= 100; ++number)
        scores.push_back({{"title", "Question " + std::to_string(number)}, {"score", number <= right ? 1 : 0}});
    // The time is written as text, and the answer list stays empty because the figures tested here
    // come from the scores.
    return {{"timeUse", {{"timeUse", "01:00:00"}, {"userOnTime", nullptr}, {"expectedTime", nullptr}}},
            {"timestamp", std::to_string(time)},
            {"lisofanswer", json::array()},
            {"lisofscore", scores}};
}

json record(const std::string &id, json attempts) { return {{"id", id}, {"data", {{"timestamp", attempts}}}}; }

QStringList visibleTexts(QWidget *root)
{
    QStringList texts;
    // isVisibleTo asks whether a label would show if root were shown, so hidden labels are left
    // out without root itself having to be on screen.
    for (auto *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root))
            texts << label->text();
    return texts;
}

// Answers the tab's requests from two lists that a test fills before opening it. The lists are
// read when a request arrives, so changing one between two openings changes what the second
// opening gets.
struct Analytics : ::testing::Test {
    ScriptedHttpServer server;
    std::unique_ptr<support::ScreenHost> host;
    json reading = json::array();
    json listening = json::array();

    void SetUp() override
    {
        // Both addresses lead to the scripted server, and the user id is stored before a screen
        // exists, since the requests carry it.
        const auto &settings = support::TestSettings::install(server.address(), server.address());
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, QStringLiteral("user-123456")));
        // Each section's records as the test holds them when asked.
        server.setResponder(kGetAll, [this, key = settings.payloadKeys.finishedQuiz](const auto &request) {
            // The part named in the request chooses the list, and whatever is not Reading gets the
            // Listening one.
            const json part = json::parse(request.body.toStdString())["request"]["part"];
            const json &records = part == "Reading" ? reading : listening;
            // The body is encrypted with the finishedQuiz key of the installed test settings,
            // which the lambda holds as its own copy because settings is a reference local to
            // SetUp.
            support::PayloadEncryptor encryptor(key);
            std::vector<json> items(records.begin(), records.end());
            return ScriptedHttpServer::Reply::json(encryptor.listBody(items));
        });
        host = std::make_unique<support::ScreenHost>();
    }

    // Pushes a new page at each call, so a second opening starts from a fresh dashboard and loads
    // again. Callers wait for settled before they look up labels, as the records arrive later.
    screens::ScoreAnalytics *openTab()
    {
        auto *page = new screens::AnalyticPage;
        host->push(page);
        return page->dashboard();
    }

    // Content is also the state when the dashboard shows its message for uncountable records, so
    // settled means that loading is over, not that scores are present.
    static bool settled(screens::ScoreAnalytics *dashboard)
    {
        return dashboard->view()->state() == ui::FutureView::State::Content;
    }
};

TEST_F(Analytics, ALearnerWithoutRecordsSeesZerosAndNoTrend)
{
    auto *dashboard = openTab();
    EXPECT_EVENTUALLY(settled(dashboard));
    // Reading is asked first, then Listening, each for the stored user.
    ASSERT_EQ(server.received().size(), 2);
    EXPECT_EQ(json::parse(server.received()[0].body.toStdString())["request"],
              json::parse(R"({"id": "user-123456", "part": "Reading"})"));
    EXPECT_EQ(json::parse(server.received()[1].body.toStdString())["request"]["part"], "Listening");

    const QStringList texts = visibleTexts(dashboard);
    // count compares whole texts, so "0 /990" is the total alone, while "0 / 495" must appear
    // twice, for Listening and Reading.
    EXPECT_EQ(texts.count(QStringLiteral("0 /990")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("0 / 495")), 2);
    // With no questions counted there is nothing to divide by, and the accuracy must still read 0.
    EXPECT_EQ(texts.count(QStringLiteral("0 %")), 2);
    for (const char *caption : {"Total Score", "Listening Score", "Reading Score", "Listening Accuracy Percentage",
                                "Reading Accuracy Percentage", "Test Done", "ดูคะแนนแต่ละพาร์ท"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(dashboard->findChild<QLabel *>("testDone")->text(), QStringLiteral("0"));
    EXPECT_EQ(dashboard->findChild<ui::ScoreTrendChart *>(), nullptr);
    EXPECT_NE(dashboard->findChild<QLabel *>("trendTooFew"), nullptr);
}

TEST_F(Analytics, TwoAttemptsShowTheirScoresTrendAndParts)
{
    // 70 and 75 right convert to 355 and 385, whose average is 370; the accuracy is 72.5, rounded
    // up to 73. Reading has the single score 175, so the total is 370 + 175 = 545, over 3
    // attempts.
    listening = json::array({record("LC-Test-01", json::array({attempt(70, 1765000000000), attempt(75, 1765800000000)}))});
    reading = json::array({record("RC-Test-01", json::array({attempt(50, 1765400000000)}))});
    auto *dashboard = openTab();
    EXPECT_EVENTUALLY(settled(dashboard));
    EXPECT_EQ(dashboard->findChild<QLabel *>("listeningScore")->text(), QStringLiteral("370 / 495"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("listeningAccuracy")->text(), QStringLiteral("73 %"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("readingScore")->text(), QStringLiteral("175 / 495"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("totalScore")->text(), QStringLiteral("545 /990"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("testDone")->text(), QStringLiteral("3"));

    auto *chart = dashboard->findChild<ui::ScoreTrendChart *>();
    ASSERT_NE(chart, nullptr);
    // The points are checked through the accessible description, which gives the number of
    // attempts and the first and last score of a section.
    const QString summary = chart->accessibleDescription();
    EXPECT_TRUE(summary.contains(QStringLiteral("Listening: 2 attempts, from 355"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("to 385"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Reading: 1 attempt, 175"))) << summary.toStdString();
    // With the keyboard the latest attempt is shown first, and the arrows go back in time.
    chart->setFocus();
    EXPECT_EVENTUALLY(chart->hasFocus());
    EXPECT_TRUE(chart->selectedText().startsWith(QStringLiteral("Listening "))) << chart->selectedText().toStdString();
    EXPECT_TRUE(chart->selectedText().endsWith(QStringLiteral(": 385")));
    // The Reading attempt lies in time between the two Listening ones, so one step back changes
    // section instead of going to Listening 355.
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_TRUE(chart->selectedText().startsWith(QStringLiteral("Reading "))) << chart->selectedText().toStdString();
    EXPECT_TRUE(chart->selectedText().endsWith(QStringLiteral(": 175")));
    host->screenshot(QStringLiteral("analytics-dashboard"));

    auto *eachPart = dashboard->findChild<ui::CardButton *>("eachPartButton");
    ASSERT_NE(eachPart, nullptr);
    QTest::mouseClick(eachPart, Qt::LeftButton);
    auto *screen = qobject_cast<screens::AnalyticEachPartScreen *>(host->navigator()->top());
    ASSERT_NE(screen, nullptr);
    QStringList shown;
    // The list comparison fixes the order of the cells as well as their texts. Reading with 50
    // right fills questions 1 to 46, which leaves 47 to 50, or 4 of 54, for Part 7.
    for (auto *cell : screen->findChildren<screens::ResultDetailCell *>())
        shown << cell->findChild<QLabel *>("partCount")->text() + " " + cell->findChild<QLabel *>("partLabel")->text();
    // Listening 70 and 75 right: Parts 1-3 full, Part 4 has 0 and 5 (2.5 -> 3); Reading 50 right.
    EXPECT_EQ(shown, (QStringList{"6/6 พาร์ท 1 ข้อ 1-6", "25/25 พาร์ท 2 ข้อ 7-31", "39/39 พาร์ท 3 ข้อ 32-70",
                                  "3/30 พาร์ท 4 ข้อ 71-100", "30/30 พาร์ท 5 ข้อ 1-30", "16/16 พาร์ท 6 ข้อ 31-46",
                                  "4/54 พาร์ท 7 ข้อ 47-100"}));
    host->screenshot(QStringLiteral("analytics-each-part"));
}

TEST_F(Analytics, RecordsThatCannotBeCountedShowNoRecordData)
{
    listening = json::array({record("LC-Test-01", json::array())}); // a record without any attempt
    // Unlike a learner with no records, who gets zeros, this one has a record with nothing to
    // average, and the score card gives way to the message.
    auto *dashboard = openTab();
    EXPECT_EVENTUALLY(settled(dashboard));
    EXPECT_EQ(dashboard->findChild<QLabel *>("noRecordData")->text(), QStringLiteral("No Record Data"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("totalScore"), nullptr);
}

TEST_F(Analytics, TheTabReadsTheRecordsOncePerOpeningAndForgetsDeletedOnes)
{
    reading = json::array({record("RC-Test-01", json::array({attempt(60, 1765000000000)}))});
    auto *dashboard = openTab();
    EXPECT_EVENTUALLY(settled(dashboard));
    // Shows that the record was counted at first, so the later 0 / 495 comes from the deletion.
    EXPECT_NE(dashboard->findChild<QLabel *>("readingScore")->text(), QStringLiteral("0 / 495"));
    ASSERT_EQ(server.received().size(), 2);

    // A round trip to the per-part figures asks for nothing: the dashboard it comes back
    // to is the one it left (no spinner, the same list, so the same scroll position).
    auto *list = dashboard->findChild<QScrollArea *>("dashboardList");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(dashboard->findChild<ui::CardButton *>("eachPartButton"), Qt::LeftButton);
    auto *eachPart = qobject_cast<screens::AnalyticEachPartScreen *>(host->navigator()->top());
    ASSERT_NE(eachPart, nullptr);
    // The dashboard is hidden while the other screen covers it; waiting for that makes the later
    // visibility check prove a real return.
    EXPECT_EVENTUALLY(!dashboard->isVisible());
    QTest::mouseClick(eachPart->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(dashboard->isVisible());
    EXPECT_TRUE(settled(dashboard));
    EXPECT_EQ(dashboard->findChild<QScrollArea *>("dashboardList"), list);
    EXPECT_EQ(server.received().size(), 2);

    // The learner deletes their last Reading record, then opens the tab again.
    reading = json::array();
    // The old page is popped before a new one is pushed, and dashboard must then be reassigned
    // because the earlier pointer belongs to the closed page.
    host->navigator()->pop();
    dashboard = openTab();
    // The second opening adds one request per section to the first two, even though the earlier
    // figures had already been loaded.
    EXPECT_EVENTUALLY_EQ(server.received().size(), 4);
    EXPECT_EVENTUALLY(settled(dashboard));
    EXPECT_EQ(dashboard->findChild<QLabel *>("readingScore")->text(), QStringLiteral("0 / 495"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("readingAccuracy")->text(), QStringLiteral("0 %"));
    EXPECT_EQ(dashboard->findChild<QLabel *>("testDone")->text(), QStringLiteral("0"));
}

TEST_F(Analytics, TheTrendMarksThePointsOfAFullExamAndNamesThem)
{
    // The figures are filled in by hand, so the card is tested without requests. The first three
    // values of a point are its time, its score and whether it belongs to a full exam.
    state::AnalyticProvider figures;
    figures.listeningTrend = {{1765000000000, 355, false, QStringLiteral("LC-Test-01"), 70},
                              {1765800000000, 420, true, QStringLiteral("LC-Test-02"), 82}};
    figures.readingTrend = {{1765400000000, 175, false, QStringLiteral("RC-Test-01"), 50},
                            {1765810000000, 300, true, QStringLiteral("RC-Test-02"), 68}};
    auto *card = new screens::ScoreTrendCard(figures);
    host->push(card);
    auto *chart = card->findChild<ui::ScoreTrendChart *>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("Listening: 2 attempts (1 in a full exam)")))
        << chart->accessibleDescription().toStdString();
    // Newest first with the keyboard: the exam's Reading, the exam's Listening, then the
    // lone Reading test, which carries no mark.
    chart->setFocus();
    EXPECT_EVENTUALLY(chart->hasFocus());
    const QString exam = QStringLiteral(" · สอบเสมือนจริง");
    EXPECT_TRUE(chart->selectedText().startsWith(QStringLiteral("Reading "))) << chart->selectedText().toStdString();
    EXPECT_TRUE(chart->selectedText().endsWith(QStringLiteral(": 300") + exam)) << chart->selectedText().toStdString();
    // Points of both sections form one sequence by time: going back from Reading 300 at
    // 1765810000000 leads to Listening 420 at 1765800000000.
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_TRUE(chart->selectedText().endsWith(QStringLiteral(": 420") + exam)) << chart->selectedText().toStdString();
    QTest::keyClick(chart, Qt::Key_Left);
    // Ending right after the score proves that no exam mark follows.
    EXPECT_TRUE(chart->selectedText().endsWith(QStringLiteral(": 175"))) << chart->selectedText().toStdString();
    host->screenshot(QStringLiteral("analytics-trend-exam-marks"));
}

} // namespace
