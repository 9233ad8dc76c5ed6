/*
 * Converts the state of a finished test or quiz into an attempt and files that attempt as an
 * outbox write. `fromTestState` chooses the fields by action type, and `keepAttempt` uses the
 * resulting flags to pick the endpoint and its arguments. Both exam sections and single tests can
 * take this route; they differ in whether `testId` is set.
 */
#include "state/AnswerAttempt.h"

#include "state/Outbox.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::state {

AnswerAttempt AnswerAttempt::fromTestState(const TestAndQuizProvider &state, core::TestPart section)
{
    // The answers and scores are copied, so later changes to the test state do not reach this
    // attempt.
    AnswerAttempt attempt;
    attempt.answers = state.userAnswers;
    attempt.scores = state.userScores;
    core::Json fullTimeMap = core::Json::object();
    fullTimeMap["userOnTime"] = core::toRecordText(state.userOnTimeReading).toStdString();
    fullTimeMap["timeUse"] = state.timeUse.toStdString();
    fullTimeMap["expectedTime"] = state.expectedTime.toStdString();
    const bool listening = section == core::TestPart::listening;

    switch (state.actionType) {
    case core::ActionType::mistakeDrill:
        // No part or time is filled in, because `keepAttempt` returns before reading them.
        attempt.practiceOnly = true;
        break;
    case core::ActionType::quizFromTest:
        attempt.quizFromTest = true;
        // Identified by its title; `part` stays empty and is not sent for this kind.
        attempt.quizTitle = state.quizTitle;
        attempt.timeUse = fullTimeMap;
        break;
    case core::ActionType::normalQuiz:
        // Works on a copy with the blanks removed: "Part 5" is filed as "Part5".
        attempt.part = QString(state.quizPart).remove(QLatin1Char(' '));
        attempt.timeUse = listening ? core::Json{{"userOnTime", ""}} : fullTimeMap;
        break;
    default:
        attempt.part = listening ? QStringLiteral("Listening") : QStringLiteral("Reading");
        attempt.timeUse = listening ? core::Json{{"userOnTime", ""}} : fullTimeMap;
        break;
    }
    return attempt;
}

namespace {

// The section grid may have been read before the record arrived: it reads once more then.
void refreshSectionsOnArrival(qint64 id)
{
    auto &records = Providers::get<RecordAnswerProvider>();
    // Passing `records` as the watch's context ties the callback to the object it captures by
    // reference. Outcomes other than delivery change nothing the grid could show, so they are
    // ignored.
    outbox().watch(id, &records, [&records](Outbox::Outcome outcome) {
        if (outcome == Outbox::Outcome::delivered)
            records.notifyListeners();
    });
}

} // namespace

QCoro::Task<qint64> keepAttempt(AnswerAttempt attempt, Outbox::Keeping keeping)
{
    // Returns the same 0 as a write that could not be kept, so callers who must tell the two apart
    // check `practiceOnly` themselves.
    if (attempt.practiceOnly)
        co_return 0;
    core::Json arguments = core::Json::object();
    // An exam files each section under its own test; the single tests under the stored test id.
    if (attempt.testId)
        arguments["testid"] = attempt.testId->toStdString();
    // `attempt` is the coroutine's own copy, so its fields stay valid across the awaits below.
    arguments["answer"] = attempt.answers;
    arguments["score"] = attempt.scores;
    arguments["timeUse"] = attempt.timeUse;
    if (attempt.quizFromTest) {
        arguments["quizTitle"] = attempt.quizTitle.toStdString();
        const qint64 id = co_await outbox().enqueue(services::Endpoint::saveQuizFromTest, std::move(arguments),
                                                    QStringLiteral("คำตอบ ") + attempt.quizTitle, keeping);
        // An id of 0 means nothing was kept, so there is no write to watch.
        if (id != 0)
            refreshSectionsOnArrival(id);
        co_return id;
    }
    arguments["part"] = attempt.part.toStdString();
    co_return co_await outbox().enqueue(services::Endpoint::saveAnswer, std::move(arguments),
                                        QStringLiteral("คำตอบ ") + attempt.part, keeping);
}

} // namespace quintavel::state
