#include "services/outbox/WriteDelivery.h"

#include "core/DebugLog.h"
#include "services/http/HttpJsonClient.h"

#include <nlohmann/json.hpp>

namespace quintavel::services {

// Named, not anonymous: the coroutine frames of WriteDelivery hold these types.
namespace write_delivery {

using core::Json;

// Key order does not matter when the server gives a record back.
nlohmann::json unordered(const Json &value) { return nlohmann::json::parse(value.dump()); }

std::optional<Json> requestOf(const QByteArray &body)
{
    const Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("request") || !parsed["request"].is_object())
        return std::nullopt;
    return parsed["request"];
}

// The named members of `request`, as the arguments of a read.
Json pick(const Json &request, std::initializer_list<const char *> keys)
{
    Json arguments = Json::object();
    for (const char *key : keys)
        arguments[key] = request.contains(key) ? request[key] : Json();
    return arguments;
}

// The reads that find a write, formed outside the coroutines (GCC 12 mis-compiles a braced
// list inside one).
Json recordsQuery(const Json &request) { return pick(request, {"testid", "id", "part"}); }
Json sectionsQuery(const Json &request) { return pick(request, {"testid", "id"}); }
Json favouriteQuery(const Json &request) { return pick(request, {"id", "testid", "part", "questionTitle"}); }

enum class Check { arrived, notThere, unknown };

Check arrivedWhen(bool there) { return there ? Check::arrived : Check::notThere; }

// Whether the question of a favourite write is a favourite on the server now.
QCoro::Task<std::optional<bool>> isFavourite(Json request)
{
    HttpResponse response =
        co_await HttpJsonClient::post(Endpoint::getFavAnswer, favouriteQuery(request));
    const auto text = response.text();
    if (!text)
        co_return std::nullopt;
    co_return *text == QStringLiteral("success");
}

// Whether the word of a saved-word write is among the learner's saved words now.
QCoro::Task<std::optional<bool>> isSavedWord(Json request)
{
    const Json id = request.value("id", Json());
    Json arguments = Json::object();
    arguments["id"] = id.is_string() ? id : Json(id.is_null() ? std::string("null") : id.dump());
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::getSaveWord, std::move(arguments));
    const auto list = response.array();
    if (!list || list->empty() || !(*list)[0].is_object() || !(*list)[0].contains("data") || !(*list)[0]["data"].is_array())
        co_return std::nullopt;
    const Json word = request.value("word", Json());
    for (const Json &item : (*list)[0]["data"]) {
        if (item.is_object() && item.contains("word") && item["word"].is_object() && item["word"].value("vocab", Json()) == word)
            co_return true;
    }
    co_return false;
}

// Reads what the write would have changed and tells whether it is there: the attempt of
// an answer record among the test's records, a favourite set or gone, a word saved or
// gone. A record delete sent twice deletes nothing more (the server says the record is
// not there, which ends it too): it is simply sent again.
QCoro::Task<Check> alreadyArrived(Endpoint endpoint, Json request, qint64 since)
{
    switch (endpoint) {
    case Endpoint::saveAnswer: {
        HttpResponse response = co_await HttpJsonClient::post(Endpoint::getAnswer, recordsQuery(request));
        const auto body = response.object();
        if (!body || !body->contains("timestamp") || !(*body)["timestamp"].is_array())
            co_return Check::unknown;
        co_return arrivedWhen(WriteDelivery::holdsAttempt((*body)["timestamp"], request, since));
    }
    case Endpoint::saveQuizFromTest: {
        HttpResponse response = co_await HttpJsonClient::post(Endpoint::getAllQuizFromTest, sectionsQuery(request));
        const auto body = response.array();
        if (!body)
            co_return Check::unknown;
        for (const Json &record : *body) {
            if (!record.is_object() || record.value("id", Json()) != request.value("quizTitle", Json()))
                continue;
            const Json &data = record.value("data", Json::object());
            if (data.is_object() && data.contains("timestamp") && WriteDelivery::holdsAttempt(data["timestamp"], request, since))
                co_return Check::arrived;
        }
        co_return Check::notThere;
    }
    case Endpoint::saveFavAnswer:
    case Endpoint::deleteFavAnswer: {
        const auto favourite = co_await isFavourite(request);
        if (!favourite)
            co_return Check::unknown;
        co_return arrivedWhen(*favourite == (endpoint == Endpoint::saveFavAnswer));
    }
    case Endpoint::saveWord:
    case Endpoint::deleteWord: {
        const auto saved = co_await isSavedWord(request);
        if (!saved)
            co_return Check::unknown;
        co_return arrivedWhen(*saved == (endpoint == Endpoint::saveWord));
    }
    default:
        co_return Check::notThere;
    }
}

// The server's own verdict in a successful reply: none when it took the write, else what
// it said instead. Answer records and deletes are taken by any reply; a favourite's reply
// is the text "success", a saved word's a list whose first status is "success".
std::optional<QString> refusalIn(Endpoint endpoint, HttpResponse &response)
{
    if (endpoint == Endpoint::saveFavAnswer || endpoint == Endpoint::deleteFavAnswer) {
        const auto text = response.jsonText();
        if (text && *text == QStringLiteral("success"))
            return std::nullopt;
        return text.value_or(response.error());
    }
    if (endpoint == Endpoint::saveWord || endpoint == Endpoint::deleteWord) {
        const auto list = response.array();
        if (list && !list->empty() && (*list)[0].is_object() && (*list)[0].value("status", Json()) == "success")
            return std::nullopt;
        if (list && !list->empty() && (*list)[0].is_object() && (*list)[0].value("status", Json()).is_string())
            return QString::fromStdString((*list)[0]["status"].get<std::string>());
        return QString(); // a reply without a status: the server took nothing it says
    }
    return std::nullopt;
}

} // namespace write_delivery

using namespace write_delivery;

std::optional<Endpoint> WriteDelivery::writeEndpoint(int number)
{
    for (const Endpoint endpoint :
         {Endpoint::saveAnswer, Endpoint::deleteAnswer, Endpoint::deleteQuiz, Endpoint::saveQuizFromTest,
          Endpoint::deleteQuizFromTest, Endpoint::saveFavAnswer, Endpoint::deleteFavAnswer, Endpoint::saveWord,
          Endpoint::deleteWord}) {
        if (Endpoints::rule(endpoint).number == number)
            return endpoint;
    }
    return std::nullopt;
}

bool WriteDelivery::holdsAttempt(const Json &records, const Json &request, qint64 since)
{
    if (!records.is_array())
        return false;
    const nlohmann::json answers = unordered(request.value("answer", Json()));
    const nlohmann::json scores = unordered(request.value("score", Json()));
    const nlohmann::json timeUse = unordered(request.value("timeUse", Json()));
    for (const Json &record : records) {
        if (!record.is_object() || !record.contains("timestamp") || !record["timestamp"].is_string())
            continue;
        bool number = false;
        const qint64 savedAt = QString::fromStdString(record["timestamp"].get<std::string>()).toLongLong(&number);
        if (!number || savedAt < since - clockSlackMs)
            continue;
        if (unordered(record.value("lisofanswer", Json())) == answers
            && unordered(record.value("lisofscore", Json())) == scores
            && unordered(record.value("timeUse", Json())) == timeUse)
            return true;
    }
    return false;
}

QCoro::Task<Delivery> WriteDelivery::deliver(core::outbox::OutboxWrite write)
{
    Delivery delivery;
    const auto endpoint = writeEndpoint(write.endpoint);
    const auto request = requestOf(write.body);
    if (!endpoint || !request) {
        // Not a write this program makes: sending it could only do harm.
        delivery.outcome = Delivery::Outcome::refused;
        delivery.problem = QStringLiteral("not a write this program knows");
        co_return delivery;
    }
    if (write.maybeDelivered()) {
        const Check check = co_await alreadyArrived(*endpoint, *request, write.firstSentAt);
        if (check == Check::arrived) {
            core::debugLog(QStringLiteral("Outbox: write %1 had already arrived").arg(write.id));
            delivery.outcome = Delivery::Outcome::delivered;
            co_return delivery;
        }
        if (check == Check::unknown) {
            delivery.problem = QStringLiteral("could not tell whether an earlier send arrived");
            co_return delivery;
        }
    }
    HttpResponse response = co_await HttpJsonClient::postOnce(*endpoint, Endpoints::url(*endpoint), write.body);
    delivery.answered = response.statusCode != 0;
    const bool isDelete = *endpoint == Endpoint::deleteAnswer || *endpoint == Endpoint::deleteQuiz
                          || *endpoint == Endpoint::deleteQuizFromTest;
    if (!response.failed()) {
        if (auto refusal = refusalIn(*endpoint, response)) {
            delivery.outcome = Delivery::Outcome::refused;
            delivery.problem = *refusal;
            // A favourite or word delete refused because there was nothing to delete has
            // what the learner asked for: it is looked up before it counts as refused.
            if (*endpoint == Endpoint::deleteFavAnswer || *endpoint == Endpoint::deleteWord) {
                const Check gone = co_await alreadyArrived(*endpoint, *request, 0);
                if (gone == Check::arrived)
                    delivery.outcome = Delivery::Outcome::delivered;
                else if (gone == Check::unknown)
                    delivery.outcome = Delivery::Outcome::failed;
            }
        } else {
            delivery.outcome = Delivery::Outcome::delivered;
        }
    } else if (isDelete && response.statusCode == 404) {
        // Nothing left to delete: what the learner asked for holds (an earlier send of this
        // delete whose reply was lost ends here too).
        delivery.outcome = Delivery::Outcome::delivered;
    } else {
        delivery.problem = response.error();
        if (response.statusCode >= 400 && response.statusCode <= 499)
            delivery.outcome = Delivery::Outcome::refused;
    }
    co_return delivery;
}

} // namespace quintavel::services
