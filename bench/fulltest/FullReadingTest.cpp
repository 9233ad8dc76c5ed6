/*
 * Takes a full Reading test as a learner would, by finding and pressing controls by their names on
 * the showing screens. The steps depend on each other: signIn first, then take, review and
 * backHome, which can be repeated for another test. Within take, answerPage asks firstChoices for
 * the cards to click and looks again until they all read as selected. A page that will not take
 * its answers, or a way back that does not reach Home, throws DriveError.
 */
#include "FullReadingTest.h"

#include <QWidget>
#include <utility>
#include <vector>

namespace quintavel::bench {

namespace {

using Seconds = ScreenDriver::Seconds;
using Milliseconds = ScreenDriver::Milliseconds;

const QString kSelected = QStringLiteral("selected");

} // namespace

QCoro::Task<> FullReadingTest::signIn() const
{
    co_await m_driver.press(named(QStringLiteral("Profile")), Seconds(60));
    co_await m_driver.press(named(QStringLiteral("เข้าสู่ระบบ")));
    // The phone may join the room before the code has been looked for: the sign-in is
    // told by Home coming back, not by the code showing.
    co_await m_driver.find(named(QStringLiteral("Quintavel โทอิค")), Seconds(90));
    // Home's title can be found while the countdown still shows, so the step ends only once that
    // is gone too.
    co_await m_driver.gone(containing(QStringLiteral("Time remaining: ")));
}

QCoro::Task<> FullReadingTest::take(const QString &title) const
{
    co_await m_driver.press(named(QStringLiteral("ข้อสอบ")));
    co_await m_driver.press(named(QStringLiteral("Reading")));
    co_await m_driver.press(containing(title));
    co_await m_driver.press(named(QStringLiteral("เริ่มทำข้อสอบ")), Seconds(30));
    co_await m_driver.find(named(QStringLiteral("เลือกวิธีทำข้อสอบ")));
    co_await m_driver.press(named(QStringLiteral("ทำทีเดียว 100 ข้อ")));
    // The submit button tells that the test itself is open; answering starts only then.
    co_await m_driver.find(named(QStringLiteral("submit")), Seconds(60));
    const auto &pages = m_plan.pages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        co_await answerPage(pages[page]);
        // Pressed only between pages: three pages take two presses, and submit follows on the last
        // one.
        if (page + 1 < pages.size())
            co_await m_driver.press(named(QStringLiteral("next page")));
    }
    co_await m_driver.press(named(QStringLiteral("submit")));
    co_await m_driver.find(named(QStringLiteral("คะแนนที่ได้")), Seconds(60));
}

QCoro::Task<> FullReadingTest::review() const
{
    co_await m_driver.press(named(QStringLiteral("ดูเฉลยคำตอบ")));
    co_await m_driver.find(named(QStringLiteral("close")), Seconds(60));
    co_await m_driver.press(named(QStringLiteral("ดูเฉลยละเอียด")), Seconds(60));
    co_await m_driver.find(named(QStringLiteral("อธิบาย")), Seconds(60));
    // The detailed answers have to be gone before paging goes on, so their closing is waited for.
    co_await m_driver.pressTop(named(QStringLiteral("close")));
    co_await m_driver.gone(named(QStringLiteral("อธิบาย")));
    // Starts at 1 because the first page is already showing.
    for (std::size_t page = 1; page < m_plan.pages().size(); ++page)
        co_await m_driver.press(named(QStringLiteral("next page")));
}

QCoro::Task<> FullReadingTest::backHome() const
{
    // Looks before each press, so it does nothing when Home already shows. The limit keeps a
    // screen that will not close from looping forever. The screen for choosing how to take the
    // test is left by its cancel button, not by "close".
    for (int step = 0; step < 12; ++step) {
        if (!ShownWidgets::matching(named(QStringLiteral("ข้อสอบ"))).isEmpty())
            co_return;
        if (!ShownWidgets::matching(named(QStringLiteral("เลือกวิธีทำข้อสอบ"))).isEmpty())
            co_await m_driver.press(named(QStringLiteral("ยกเลิก")));
        else
            co_await m_driver.pressTop(named(QStringLiteral("close")));
    }
    throw DriveError(QStringLiteral("closing the screens did not lead back to Home"));
}

// Gives the first card of each question in page order, or nothing when even one question is not
// found, as on a page still being built.
std::optional<QList<QAbstractButton *>> FullReadingTest::firstChoices(const ReadingPlan::Page &questions)
{
    // The showing buttons in tree order, in runs of the same parent: a question's cards
    // are one run. A choice named like another control (a choice "submit" beside the
    // test bar's button) is told apart by its run.
    std::vector<std::pair<QWidget *, QList<QAbstractButton *>>> runs;
    for (QWidget *widget : ShownWidgets::all()) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button)
            continue;
        if (runs.empty() || runs.back().first != button->parentWidget())
            runs.emplace_back(button->parentWidget(), QList<QAbstractButton *>());
        runs.back().second << button;
    }
    QList<QAbstractButton *> first;
    std::size_t at = 0;
    for (const QStringList &choices : questions) {
        const auto names = [](const QList<QAbstractButton *> &buttons) {
            QStringList out;
            for (auto *button : buttons)
                out << ShownWidgets::nameOf(button);
            return out;
        };
        // `at` only moves forward, so two questions with the same choices get two different runs.
        // This needs `questions` in the order they show on the page.
        while (at < runs.size() && names(runs[at].second) != choices)
            ++at;
        if (at == runs.size())
            return std::nullopt;
        first << runs[at].second.first();
        ++at;
    }
    return first;
}

QCoro::Task<> FullReadingTest::answerPage(const ReadingPlan::Page &questions) const
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Looked up anew on each attempt, because the page may have replaced its cards during the
        // pause.
        const auto cards = firstChoices(questions);
        if (!cards) {
            co_await ScreenDriver::pause(Milliseconds(500));
            continue;
        }
        QList<QAbstractButton *> pending;
        // Only cards not yet selected are clicked, so a lost click is repeated and a taken answer
        // is left alone.
        for (auto *card : *cards)
            if (card->accessibleDescription() != kSelected)
                pending << card;
        if (pending.isEmpty())
            co_return;
        // Clicks are queued: each reaches its card only if the card is still there.
        for (auto *card : pending)
            ScreenDriver::click(card);
        // Allows more time for more clicks: 5 pending cards wait 1000 ms. The next attempt then
        // reads whether they were taken.
        co_await ScreenDriver::pause(Milliseconds(100 * pending.size() + 500));
    }
    throw DriveError(QStringLiteral("the page's questions did not all take an answer (first choices \"%1\")")
                         .arg(questions.front().front()));
}

} // namespace quintavel::bench
