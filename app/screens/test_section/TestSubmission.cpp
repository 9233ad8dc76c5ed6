#include "screens/test_section/TestSubmission.h"

#include "screens/common/QueuedWriteNotice.h"
#include "screens/test_section/results/ScoreAfterTest.h"
#include "state/Outbox.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/MessageBar.h"
#include "ui/Navigator.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace quintavel::screens {

namespace {

using state::testState;

// The messages of one save: kept and waiting after each failed send (the bar stays until
// it is replaced), then saved or refused.
void reportSettling(QPointer<QWidget> window, qint64 id)
{
    state::outbox().watch(id, window, [window](state::Outbox::Outcome outcome) {
        if (!window)
            return;
        switch (outcome) {
        case state::Outbox::Outcome::delivered:
            ui::MessageBar::show(window, QString::fromUtf8(TestSubmission::savedText));
            break;
        case state::Outbox::Outcome::refused:
            ui::MessageBar::show(window, QString::fromUtf8(TestSubmission::notSavedText));
            break;
        case state::Outbox::Outcome::queued:
            QueuedWriteNotice::show(window);
            break;
        }
    });
}

QCoro::Task<void> saveAndReport(QPointer<QWidget> window, TestSubmission::Attempt attempt)
{
    const qint64 id = co_await state::keepAttempt(std::move(attempt));
    if (!window)
        co_return;
    if (id == 0) {
        ui::MessageBar::show(window, QString::fromUtf8(TestSubmission::notSavedText));
        co_return;
    }
    reportSettling(window, id);
}

} // namespace

TestSubmission::Attempt TestSubmission::currentAttempt(Section section)
{
    return Attempt::fromTestState(testState(), section == Section::listening ? core::TestPart::listening
                                                                              : core::TestPart::reading);
}

void TestSubmission::submit(QWidget *topBar, Section section)
{
    auto &state = testState();
    // The attempt is taken before anything else can change the state.
    Attempt attempt = currentAttempt(section);
    if (auto *navigator = ui::Navigator::of(topBar))
        navigator->push(new ScoreAfterTest);
    state.testStatus = core::TestStatus::justFinished;
    state.notifyListeners();
    save(topBar->window(), std::move(attempt));
}

void TestSubmission::save(QWidget *window, Attempt attempt)
{
    // A drill is no test or quiz of the learner's records: it must not become one.
    if (attempt.practiceOnly)
        return;
    saveAndReport(window, std::move(attempt));
}

void TestSubmission::refreshQuizLists()
{
    auto &state = testState();
    if (state.testStatus != core::TestStatus::justFinished)
        return;
    // The part's quiz list behind the page follows the test state: told, it reads its
    // quizzes again, and the quiz just finished has left it.
    if (state.actionType == core::ActionType::normalQuiz)
        state.notifyListeners();
    // The section grid under the page reads the test and its records again, so the
    // finished section leaves it.
    if (state.actionType == core::ActionType::quizFromTest)
        state::Providers::get<state::RecordAnswerProvider>().notifyListeners();
}

void TestSubmission::closePage(QWidget *topBar)
{
    if (auto *navigator = ui::Navigator::of(topBar))
        navigator->closeScreenOf(topBar);
}

} // namespace quintavel::screens
