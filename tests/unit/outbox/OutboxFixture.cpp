/*
 * Gives the outbox tests plain blocking calls over the program's coroutines. Test data is built
 * from a number, so the same number gives the same answers when a write is made and when it is
 * looked up later. Writes go out either through the outbox or straight by HTTP, and the readers
 * ask the server what it stored. The learner is shared state held in the preferences, so signing
 * in comes before a write or a count for that learner.
 */
#include "OutboxFixture.h"

#include "core/PreferencesStore.h"
#include "services/http/HttpJsonClient.h"
#include "state/Outbox.h"
#include "state/RecordAnswerProvider.h"

#include <QCoro/QCoroTask>

namespace quintavel::testing {

namespace {

core::Json scoresOf(const core::Json &answers)
{
    // Starts as an array so that empty answers give [] and not null.
    core::Json scores = core::Json::array();
    for (const auto &answer : answers)
        scores.push_back({{"title", answer["title"]}, {"score", 1}});
    return scores;
}

const core::Json kTimeMap = {{"userOnTime", "UserOnTimeReading.yes"}, {"timeUse", "00:20:00"}, {"expectedTime", "01:15:00"}};

} // namespace

// The id is stored before the outbox is told to follow, and the result comes from reading the
// preference back.
bool signInAs(const QString &userId)
{
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, userId));
    QCoro::waitFor(state::outbox().followLearner());
    return currentLearner() == userId;
}

QString currentLearner()
{
    return QCoro::waitFor(core::PreferencesStore::getString(core::PrefKeys::userId)).value_or(QString());
}

// For example, n = 250 gives "Question 151" (101 + 50) with choice 3 (1 + 2), and choice 1 for
// Question 200. From n = 1600 the answers repeat those of n = 0.
core::Json attempt(int n)
{
    // Choices run from 1 to 4: two answers tell 1600 attempts apart.
    return core::Json::array({{{"title", "Question " + std::to_string(101 + n % 100)}, {"choiceIndex", 1 + n / 100 % 4}},
                              {{"title", "Question 200"}, {"choiceIndex", 1 + n / 400 % 4}}});
}

state::AnswerAttempt readingAttempt(const QString &testId, int n)
{
    state::AnswerAttempt a;
    a.answers = attempt(n);
    a.scores = scoresOf(a.answers);
    a.part = QStringLiteral("Reading");
    a.timeUse = kTimeMap;
    a.testId = testId;
    return a;
}

// Uses the same scores and time map as readingAttempt, so a body posted directly matches an
// attempt kept through the outbox.
core::Json saveBody(const QString &testId, const QString &userId, const core::Json &answers)
{
    core::Json request = core::Json::object();
    request["testid"] = testId.toStdString();
    request["id"] = userId.toStdString();
    request["answer"] = answers;
    request["score"] = scoresOf(answers);
    request["part"] = "Reading";
    request["timeUse"] = kTimeMap;
    return core::Json{{"request", request}};
}

// Waits only until the attempt is kept, not until it is sent; callers treat an id of 0 as a
// failure.
qint64 keep(const state::AnswerAttempt &attempt) { return QCoro::waitFor(state::keepAttempt(attempt)); }

qint64 enqueue(services::Endpoint endpoint, core::Json arguments)
{
    return QCoro::waitFor(state::outbox().enqueue(endpoint, std::move(arguments), QStringLiteral("test write")));
}

namespace {

// The strings are taken by value so that they live in the coroutine's frame across the co_await.
QCoro::Task<std::optional<core::Json>> readRecords(QString testId, QString userId)
{
    core::Json arguments = core::Json::object();
    arguments["testid"] = testId.toStdString();
    arguments["id"] = userId.toStdString();
    arguments["part"] = "Reading";
    auto response = co_await services::HttpJsonClient::post(services::Endpoint::getAnswer, std::move(arguments));
    const auto body = response.object();
    // The key is checked before it is read, because operator[] on a const object requires it to
    // exist.
    if (!body || !body->contains("timestamp") || !(*body)["timestamp"].is_array())
        co_return std::nullopt;
    co_return (*body)["timestamp"];
}

QCoro::Task<std::optional<core::Json>> readSections(QString testId)
{
    core::Json arguments = core::Json::object();
    arguments["testid"] = testId.toStdString();
    auto response = co_await services::HttpJsonClient::post(services::Endpoint::getAllQuizFromTest, std::move(arguments));
    co_return response.array();
}

QCoro::Task<bool> postSucceeds(services::Endpoint endpoint, QByteArray body, bool once)
{
    const QUrl url = services::Endpoints::url(endpoint);
    // One await per statement: GCC 12 mis-compiles co_await inside a conditional expression.
    if (once) {
        auto response = co_await services::HttpJsonClient::postOnce(endpoint, url, body);
        co_return !response.failed();
    }
    auto response = co_await services::HttpJsonClient::postBody(endpoint, url, body);
    co_return !response.failed();
}

} // namespace

bool posted(services::Endpoint endpoint, const QByteArray &body, bool once)
{
    return QCoro::waitFor(postSucceeds(endpoint, body, once));
}

std::optional<core::Json> recordsOf(const QString &testId, const QString &userId)
{
    return QCoro::waitFor(readRecords(testId, userId));
}

// Returns -1 when the read failed, so a failure can't pass for "no copies".
int countOf(const QString &testId, const core::Json &answers)
{
    const auto records = recordsOf(testId, currentLearner());
    if (!records)
        return -1;
    int count = 0;
    for (const auto &record : *records)
        count += unorderedJson(record["lisofanswer"]) == unorderedJson(answers) ? 1 : 0;
    return count;
}

int sectionAttempts(const QString &testId, const QString &section)
{
    const auto body = QCoro::waitFor(readSections(testId));
    if (!body)
        return -1;
    for (const auto &record : *body) {
        // One section record gathers its attempts, so the length of its time stamp list is their
        // number.
        if (record.value("id", core::Json()) == section.toStdString())
            return int(record["data"]["timestamp"].size());
    }
    return 0;
}

QString storeRecord(const QString &testId)
{
    const core::Json body = saveBody(testId, currentLearner(), attempt(50));
    const bool saved = posted(services::Endpoint::saveAnswer, services::HttpJsonClient::wireText(body), false);
    const auto records = recordsOf(testId, currentLearner());
    if (!saved || !records || records->empty())
        return {};
    // Takes the last record as the one just saved, which relies on the server listing records in
    // the order they were stored.
    return QString::fromStdString(records->back()["timestamp"].get<std::string>());
}

void storeQuizRecord(const QString &quizId)
{
    core::Json body = saveBody(quizId, currentLearner(), attempt(60));
    body["request"]["part"] = "Part5";
    posted(services::Endpoint::saveAnswer, services::HttpJsonClient::wireText(body), false);
}

bool hasQuizRecord(const QString &quizId)
{
    state::RecordAnswerProvider records;
    for (const auto &record : QCoro::waitFor(records.getQuizAnswerFromCloud(QStringLiteral("Part5")))) {
        if (record.id == quizId)
            return true;
    }
    return false;
}

// Reparsing into nlohmann::json sorts object keys, so {"title", "choiceIndex"} equals
// {"choiceIndex", "title"}; the order of array elements still counts.
nlohmann::json unorderedJson(const core::Json &value) { return nlohmann::json::parse(value.dump()); }

} // namespace quintavel::testing
