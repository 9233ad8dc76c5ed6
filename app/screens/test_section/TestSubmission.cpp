#include "screens/test_section/TestSubmission.h"

#include "screens/test_section/results/ScoreAfterTest.h"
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

QCoro::Task<void> saveAndReport(QPointer<QWidget> window, TestSubmission::Attempt attempt)
{
    const QString result = co_await state::sendAttempt(attempt);
    if (!window)
        co_return;
    if (result == QStringLiteral("success")) {
        ui::MessageBar::show(window, QString::fromUtf8(TestSubmission::savedText));
        co_return;
    }
    // A lost attempt cannot be taken again: the learner may send the same one again.
    ui::MessageBar::show(window, QString::fromUtf8(TestSubmission::notSavedText),
                         QString::fromUtf8(TestSubmission::retryText),
                         [window, attempt] { TestSubmission::save(window, attempt); });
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
