#include "state/AnswerAttempt.h"

#include "core/PreferencesStore.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::state {

AnswerAttempt AnswerAttempt::fromTestState(const TestAndQuizProvider &state, core::TestPart section)
{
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
        attempt.practiceOnly = true;
        break;
    case core::ActionType::quizFromTest:
        attempt.quizFromTest = true;
        attempt.quizTitle = state.quizTitle;
        attempt.timeUse = fullTimeMap;
        break;
    case core::ActionType::normalQuiz:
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

QCoro::Task<QString> sendAttempt(AnswerAttempt attempt)
{
    if (attempt.practiceOnly)
        co_return QStringLiteral("success");
    // The request reads the stored test id as it is formed: name the attempt's test first.
    if (attempt.testId)
        co_await core::PreferencesStore::setString(core::PrefKeys::testId, *attempt.testId);
    // The submit saves through a fresh holder; the shared one belongs to the records screen.
    RecordAnswerProvider saver;
    if (attempt.quizFromTest) {
        const QString result =
            co_await saver.saveQuizFromTestToCloud(attempt.answers, attempt.quizTitle, attempt.scores, attempt.timeUse);
        // The section grid may have been read again before the record arrived: it reads once more.
        if (result == QStringLiteral("success"))
            Providers::get<RecordAnswerProvider>().notifyListeners();
        co_return result;
    }
    co_return co_await saver.saveAnswerToCloud(attempt.answers, attempt.part, attempt.scores, attempt.timeUse);
}

} // namespace quintavel::state
