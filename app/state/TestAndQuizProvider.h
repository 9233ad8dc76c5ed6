#pragma once

#include "core/ActionType.h"
#include "core/TestPart.h"
#include "core/TestStatus.h"
#include "core/TestCache.h"
#include "core/Fetched.h"
#include "core/Ticker.h"
#include "core/TimeText.h"
#include "core/UserOnTimeReading.h"
#include "core/models/ActualTestTitleDataModel.h"
#include "core/models/FinishQuizModel.h"
#include "core/models/TitlePageDataModel.h"
#include "state/PageCursor.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace quintavel::api { class AudioPlayer; }

namespace quintavel::state {

// The running test or quiz: mode, answers and scores, Reading countdown texts, the main
// audio of a Listening test, the selected catalogue entry and the quiz lists of a part.
// The screens that lead a flow write the fields directly and call notifyListeners();
// the operations below notify only where they say so.
class TestAndQuizProvider : public QObject {
    Q_OBJECT
public:
    explicit TestAndQuizProvider(QObject *parent = nullptr);
    ~TestAndQuizProvider() override;

    // {"title", "choiceIndex" (1-based)} per answered question, in title text order.
    nlohmann::ordered_json userAnswers = nlohmann::ordered_json::array();
    // {"title", "score" (1 or 0)} per answered question, in title text order.
    nlohmann::ordered_json userScores = nlohmann::ordered_json::array();
    core::ActionType actionType = core::ActionType::notSelect;
    QPointer<core::Ticker> readingTimer; // owned by the Reading top bar while it counts down
    core::UserOnTimeReading userOnTimeReading = core::UserOnTimeReading::notTimer;
    QString timeLeft;
    QString timeUse;
    QString expectedTime;
    QString quizPart;
    core::TestPart testPart = core::TestPart::notSelect;
    core::TestStatus testStatus = core::TestStatus::newTest;
    bool audioStarted = false;
    bool isPlaying = false;
    api::AudioPlayer *mainPlayer = nullptr; // owned; null after mainPlayerDispose
    core::TestCache cachedTest; // the in-progress snapshot last read by the catalogue
    bool isResume = false;
    // The catalogue entry of the running test as the only element (empty when none).
    std::vector<core::ActualTestTitleDataModel> currentTest;
    std::vector<core::TitlePageDataModel> quizTitles;   // quiz titles of quizPart
    std::vector<core::FinishQuizModel> finishedQuizzes; // finished quizzes of quizPart
    bool finishedQuizzesFailed = false;                 // the last read of finishedQuizzes failed
    QString quizTitle;
    QString selectedPart;
    PageCursor pageController;
    core::Duration audioDuration{0};
    core::Duration audioPosition{0};

    void notifyListeners() { emit changed(); }

    // Answers. `choiceIndex` is 0-based (A = 0), `correctChoiceIndex` 1-based.
    // Keeps one entry per title; does not notify.
    void updateAnswerAndScore(int choiceIndex, int correctChoiceIndex, const QString &title);
    void clearUserAnswer();
    // A fresh attempt of whatever set is opened next: a new test status, no timer chosen,
    // no times and no answers. Does not notify.
    void startNewAttempt();

    // Scores of a score list: the number right, and the scaled score by `testPart`
    // (the Reading table unless Listening). No value for a list without numeric scores.
    std::optional<int> calculateTotalCorrect(const nlohmann::ordered_json &scores) const;
    std::optional<QString> calculateScore(const nlohmann::ordered_json &scores) const;

    // Quizzes of quizPart. getQuizData reads the part's finished quizzes, then its
    // titles (one request after the other, into finishedQuizzes and quizTitles), and
    // returns the titles not yet finished, by quiz number. Throws when titles to be
    // sorted lack a number. Does not notify.
    QCoro::Task<std::vector<core::TitlePageDataModel>> getQuizData();
    QCoro::Task<std::vector<core::FinishQuizModel>> getFinishQuiz();
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<std::vector<core::FinishQuizModel>>> fetchFinishQuiz();
    // A getQuizData run is reading finishedQuizzes: until it has, the list stands empty.
    bool finishedQuizzesLoading() const { return m_finishedReads > 0; }

    // Main audio. Every operation is a no-op while there is no player.
    // A fresh player with its events followed; on a resumed test (isResume) it also seeks
    // to cachedTest.audioRemain, logging "Error loading audio source: ..." when that has
    // no readable position.
    void initMainPlayer();
    void mainPlayerPlay(const QString &url);
    void mainPlayerPause();
    void mainPlayerResume();
    void mainPlayerSeek(core::Duration position);
    void setPlayback(double rate);
    void mainPlayerDispose();

signals:
    void changed();
    // finishedQuizzes was emptied for a read, or a read has filled it.
    void finishedQuizzesChanged();

private:
    api::AudioPlayer *createPlayer();
    void releasePlayer();

    int m_finishedReads = 0; // getQuizData runs whose finished-quiz read is under way
};

// The test and quiz state the screens share.
TestAndQuizProvider &testState();

} // namespace quintavel::state
