/*
 * Holds the state of a running test or quiz: answers with their scores, the quiz lists of a part
 * and one audio player. Answers and scores are two JSON lists keyed by title and always written
 * together, so they cover the same questions. The quiz lists are filled by two requests in a row,
 * and the quizzes still open are worked out from the replies. The player is replaced as a whole by
 * initMainPlayer(), whose connections feed the playing flag, duration and position; playback calls
 * pass straight to it when it exists.
 */
#include "state/TestAndQuizProvider.h"

#include "core/DebugLog.h"
#include "core/Environment.h"
#include "core/ScoreConversion.h"
#include "quintavel/api/AudioPlayer.h"
#include "quintavel/api/ServiceNames.h"
#include "services/quiz/GetQuiz.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace quintavel::state {

namespace {

// An entry that is no object, or has no text title, counts as having an empty title, so comparing
// and sorting never throw on a malformed entry.
QString titleOf(const nlohmann::ordered_json &entry)
{
    if (!entry.is_object())
        return {};
    const auto title = entry.find("title");
    return title != entry.end() && title->is_string() ? QString::fromStdString(title->get<std::string>())
                                                      : QString();
}

// Replaces the entry of `title` by `entry` and keeps the list in title text order
// (UTF-16 code units, so "Question 10" precedes "Question 2").
void putEntry(nlohmann::ordered_json &list, const QString &title, nlohmann::ordered_json entry)
{
    if (!list.is_array())
        list = nlohmann::ordered_json::array();
    auto &items = list.get_ref<nlohmann::ordered_json::array_t &>();
    // Removing every entry of the title before adding the new one makes a changed answer replace
    // the earlier one instead of counting twice.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const nlohmann::ordered_json &e) { return titleOf(e) == title; }),
                items.end());
    items.push_back(std::move(entry));
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return QString::compare(titleOf(a), titleOf(b), Qt::CaseSensitive) < 0;
    });
}

qint64 toMilliseconds(core::Duration d)
{
    // The cast drops whatever is below a whole millisecond.
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

TestAndQuizProvider::TestAndQuizProvider(QObject *parent) : QObject(parent)
{
    // This first player has none of its events connected; initMainPlayer() replaces it with one
    // that has.
    mainPlayer = createPlayer();
}

TestAndQuizProvider::~TestAndQuizProvider()
{
    releasePlayer();
}

void TestAndQuizProvider::updateAnswerAndScore(int choiceIndex, int correctChoiceIndex, const QString &title)
{
    const std::string key = title.toStdString();
    // Moves the choice to the 1-based count of correctChoiceIndex. Choice B arrives as 1 and is
    // stored as 2; with a correct index of 2 it scores 1, with 3 it scores 0.
    const int chosen = choiceIndex + 1;
    putEntry(userAnswers, title, {{"title", key}, {"choiceIndex", chosen}});
    putEntry(userScores, title, {{"title", key}, {"score", chosen == correctChoiceIndex ? 1 : 0}});
    core::debugLog(QString::fromStdString(userAnswers.dump()));
}

void TestAndQuizProvider::clearUserAnswer()
{
    userAnswers = nlohmann::ordered_json::array();
    userScores = nlohmann::ordered_json::array();
}

void TestAndQuizProvider::startNewAttempt()
{
    // Only the attempt itself is reset: isResume, cachedTest, testPart and the audio stay as they
    // are.
    testStatus = core::TestStatus::newTest;
    userOnTimeReading = core::UserOnTimeReading::notTimer;
    timeLeft.clear();
    timeUse.clear();
    expectedTime.clear();
    clearUserAnswer();
}

std::optional<int> TestAndQuizProvider::calculateTotalCorrect(const nlohmann::ordered_json &scores) const
{
    return core::calculateTotalCorrect(scores);
}

std::optional<QString> TestAndQuizProvider::calculateScore(const nlohmann::ordered_json &scores) const
{
    const auto total = core::calculateTotalCorrect(scores);
    // No total means no score at all, which differs from a total of 0: that one is still
    // converted.
    if (!total)
        return std::nullopt;
    return testPart == core::TestPart::listening ? core::convertListeningScore(*total)
                                                 : core::convertReadingScore(*total);
}

QCoro::Task<std::vector<core::FinishQuizModel>> TestAndQuizProvider::getFinishQuiz()
{
    auto fetched = co_await fetchFinishQuiz();
    co_return fetched.items;
}

QCoro::Task<core::Fetched<std::vector<core::FinishQuizModel>>> TestAndQuizProvider::fetchFinishQuiz()
{
    const auto records = co_await Providers::get<RecordAnswerProvider>().fetchQuizAnswers(quizPart);
    // The records are copied one by one into the model type of this list, and the failed flag goes
    // along so an empty list can be told from a failed read.
    co_return core::Fetched<std::vector<core::FinishQuizModel>>{
        std::vector<core::FinishQuizModel>(records.items.begin(), records.items.end()), records.failed};
}

QCoro::Task<std::vector<core::TitlePageDataModel>> TestAndQuizProvider::getQuizData()
{
    // Copied before the first wait, because quizPart is a public field that may change before the
    // titles are requested.
    const QString part = quizPart;
    quizTitles.clear();
    finishedQuizzes.clear();
    finishedQuizzesFailed = false;
    // A count, not a flag, because runs may overlap: with two under way, the first to finish
    // leaves 1 and the list still reads as loading.
    ++m_finishedReads;
    emit finishedQuizzesChanged();
    // One after the other, finished quizzes first. The result is built from this run's
    // own replies, so a later run started meanwhile cannot mix into it.
    const auto fetched = co_await fetchFinishQuiz();
    const std::vector<core::FinishQuizModel> &finished = fetched.items;
    // Lowered before the signal, so a listener asking finishedQuizzesLoading() no longer counts
    // this run.
    --m_finishedReads;
    finishedQuizzes = finished;
    finishedQuizzesFailed = fetched.failed;
    emit finishedQuizzesChanged();
    const std::vector<core::TitlePageDataModel> titles = co_await services::GetQuiz::getQuizTitle(part);
    quizTitles = titles;

    std::vector<core::TitlePageDataModel> open;
    for (const auto &title : titles) {
        // A title without a quizContestID matches no record and therefore stays open.
        const bool done = std::any_of(finished.begin(), finished.end(), [&](const core::FinishQuizModel &record) {
            return title.quizContestID && record.id == *title.quizContestID;
        });
        if (!done)
            open.push_back(title);
    }
    // With fewer than two open titles there is nothing to order, so a missing number is accepted
    // then.
    if (open.size() >= 2) {
        const bool unnumbered = std::any_of(open.begin(), open.end(), [](const auto &t) { return !t.quizNumber; });
        if (unnumbered)
            throw std::runtime_error("a quiz title without quizNumber cannot be sorted");
    }
    // The check above means the fallback 0 never decides an order. Titles with equal numbers keep
    // the order of the reply: 3, 1, 3 becomes 1 and then both 3s as they came.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto &a, const auto &b) { return a.quizNumber.value_or(0) < b.quizNumber.value_or(0); });
    co_return open;
}

api::AudioPlayer *TestAndQuizProvider::createPlayer()
{
    auto *factory = core::Environment::service<api::AudioPlayerFactory>(api::services::kAudioPlayer);
    // Without a registered factory the result is null, which the playback calls accept.
    return factory ? factory->createPlayer(this) : nullptr;
}

void TestAndQuizProvider::releasePlayer()
{
    if (!mainPlayer)
        return;
    // The old player is never used again: detach its events before it goes.
    mainPlayer->disconnect(this);
    // Stopping after the disconnect keeps any event it causes from reaching this object.
    // deleteLater() puts the deletion off to the event loop, so a release made from within one of
    // the player's own signals does not destroy it midway.
    mainPlayer->stop();
    mainPlayer->deleteLater();
    mainPlayer = nullptr;
}

void TestAndQuizProvider::initMainPlayer()
{
    releasePlayer();
    mainPlayer = createPlayer();
    // The values of the previous recording are cleared before the new player can report its own.
    audioDuration = core::Duration(0);
    audioPosition = core::Duration(0);
    if (!mainPlayer) {
        core::debugLog(QStringLiteral("Error loading audio source: no audio player"));
        return;
    }

    // The connections are made before the seek below, so events it causes are already followed.
    connect(mainPlayer, &api::AudioPlayer::stateChanged, this,
            [this](api::AudioPlayer::State state) { isPlaying = state == api::AudioPlayer::State::Playing; });
    connect(mainPlayer, &api::AudioPlayer::durationChanged, this, [this](qint64 ms) {
        audioDuration = std::chrono::milliseconds(ms);
        emit changed();
    });
    connect(mainPlayer, &api::AudioPlayer::positionChanged, this, [this](qint64 ms) {
        audioPosition = std::chrono::milliseconds(ms);
        emit changed();
    });
    // A recording that cannot be loaded leaves the page usable: play shows again.
    connect(mainPlayer, &api::AudioPlayer::failed, this, [this](const QString &error) {
        core::debugLog(QStringLiteral("Error loading audio source: ") + error);
        isPlaying = false;
        emit changed();
    });

    // A resumed test picks up the recording where the snapshot left it. The seek is not
    // waited for; a snapshot without a readable position costs only a log line.
    if (isResume) {
        // This text is logged when the snapshot has no audioRemain; when there is one,
        // parseDuration() is handed the same string for its own error.
        QString error = QStringLiteral("no audioRemain in the snapshot");
        const auto position = cachedTest.audioRemain ? core::parseDuration(*cachedTest.audioRemain, &error)
                                                     : std::nullopt;
        if (position)
            mainPlayerSeek(*position);
        else
            core::debugLog(QStringLiteral("Error loading audio source: ") + error);
    }
}

void TestAndQuizProvider::mainPlayerPlay(const QString &url)
{
    if (mainPlayer)
        mainPlayer->play(QUrl(url));
}

void TestAndQuizProvider::mainPlayerPause()
{
    if (mainPlayer)
        mainPlayer->pause();
}

void TestAndQuizProvider::mainPlayerResume()
{
    if (mainPlayer)
        mainPlayer->resume();
}

void TestAndQuizProvider::mainPlayerSeek(core::Duration position)
{
    if (mainPlayer)
        mainPlayer->seek(toMilliseconds(position));
}

void TestAndQuizProvider::setPlayback(double rate)
{
    if (mainPlayer)
        mainPlayer->setRate(rate);
}

void TestAndQuizProvider::mainPlayerDispose()
{
    // Leaves mainPlayer null, so later playback calls do nothing until initMainPlayer() makes
    // another player.
    releasePlayer();
}

TestAndQuizProvider &testState()
{
    return Providers::get<TestAndQuizProvider>();
}

} // namespace quintavel::state
