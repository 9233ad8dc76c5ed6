/*
 * Turns an endpoint's table row and the caller's values into the JSON body to send. envelope()
 * wraps the result of build(), which first refuses unknown keys and then fills the row's keys one
 * by one, reading preferences through stored() or asText() where the caller gave no value.
 */
#include "services/http/RequestBuilder.h"

#include "core/PreferencesStore.h"

namespace quintavel::services {

using core::Json;

QCoro::Task<Json> RequestBuilder::stored(QString key)
{
    const std::optional<QString> value = co_await core::PreferencesStore::getString(key);
    co_return value ? Json(value->toStdString()) : Json();
}

QCoro::Task<Json> RequestBuilder::asText(QString key)
{
    const std::optional<QString> value = co_await core::PreferencesStore::getString(key);
    co_return Json(value ? value->toStdString() : std::string("null"));
}

QCoro::Task<Json> RequestBuilder::build(Endpoint endpoint, Json arguments)
{
    const EndpointRule &rule = Endpoints::rule(endpoint);
    if (arguments.is_null())
        arguments = Json::object();
    if (!arguments.is_object())
        throw RequestError("request values must be an object");
    // Runs before the first preference is read, so a misspelt key fails at once instead of being
    // dropped silently.
    for (const auto &[name, value] : arguments.items()) {
        const bool known = std::any_of(rule.keys.begin(), rule.keys.end(),
                                       [&name](const RequestKey &key) { return name == key.name; });
        if (!known)
            throw RequestError("\"" + name + "\" is not a request key of " + rule.path);
    }

    Json request = Json::object();
    for (const RequestKey &key : rule.keys) {
        Json value;
        const auto given = arguments.find(key.name);
        // A given value wins over the preference, and an explicit null counts as given.
        if (given != arguments.end()) {
            value = *given;
        } else if (key.from == ValueFrom::stored) {
            value = co_await stored(key.preference);
        } else if (key.from == ValueFrom::storedAsText) {
            value = co_await asText(key.preference);
        } else {
            throw RequestError(std::string("\"") + key.name + "\" is missing for " + rule.path);
        }
        // Must come before wrapping, which turns the text into an object. Only the space character
        // is removed, and values that are not text pass unchanged.
        if (key.removeBlanks && value.is_string()) {
            std::string text = value.get<std::string>();
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            value = std::move(text);
        }
        // For toeicVocab the key is itself "request", so with envelope() the body becomes
        // {"request": {"request": {"userID": ...}}}.
        if (key.wrapIn) {
            Json wrapped = Json::object();
            wrapped[key.wrapIn] = std::move(value);
            value = std::move(wrapped);
        }
        request[key.name] = std::move(value);
    }
    co_return request;
}

QCoro::Task<Json> RequestBuilder::envelope(Endpoint endpoint, Json arguments)
{
    Json body = Json::object();
    body["request"] = co_await build(endpoint, std::move(arguments));
    co_return body;
}

} // namespace quintavel::services
