#pragma once

// A full Reading test as a learner takes it, through the program's screens: every
// question of every page answered, the test submitted and its score shown, then the
// review opened with one answer sheet and paged through to its end, and back to Home.

#include "ReadingPlan.h"
#include "ScreenDriver.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace quintavel::bench {

class FullReadingTest {
public:
    FullReadingTest(ReadingPlan plan, const ScreenDriver &driver) : m_plan(std::move(plan)), m_driver(driver) {}

    // From the first screen: the Profile tab's sign-in, up to Home signed in. The phone
    // that joins the sign-in room is the benchmark's to start.
    QCoro::Task<> signIn() const;
    // From Home: the test whose card holds `title` taken whole, up to its score.
    QCoro::Task<> take(const QString &title) const;
    // From the score: one answer sheet opened and closed, every page of the review shown.
    QCoro::Task<> review() const;
    // Closes screens until Home shows its menu.
    QCoro::Task<> backHome() const;

private:
    QCoro::Task<> answerPage(const ReadingPlan::Page &questions) const;
    // The first choice card of each of the page's questions, found by the four choices
    // of each (in page order); nothing while the page is not all there.
    static std::optional<QList<QAbstractButton *>> firstChoices(const ReadingPlan::Page &questions);

    ReadingPlan m_plan;
    const ScreenDriver &m_driver;
};

} // namespace quintavel::bench
