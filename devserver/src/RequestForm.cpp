/*
 * Describes the expected shape of a request and reports the first place where a body departs from
 * it. The builder methods append fields and return the form, so calls can be chained; check() then
 * walks the fields in that order and calls itself for nested forms. checkEnvelope() is the entry
 * for raw bytes: it parses, unwraps and checks before handing anything over. Members that the form
 * does not name are not looked at.
 */
#include "RequestForm.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

// Bounds are inclusive, and an empty list passes. The number must be written as a JSON integer:
// with bounds 1 and 4, 4 passes, while 5, 0 and 2.0 fail.
bool isTitledList(const json &value, const char *numberKey, int low, int high)
{
    if (!value.is_array())
        return false;
    for (const auto &entry : value) {
        if (!entry.is_object() || !entry.contains("title") || !entry["title"].is_string()
            || entry["title"].get_ref<const std::string &>().empty())
            return false;
        if (!entry.contains(numberKey) || !entry[numberKey].is_number_integer())
            return false;
        const auto number = entry[numberKey].get<long long>();
        if (number < low || number > high)
            return false;
    }
    return true;
}

} // namespace

RequestForm &RequestForm::text(std::string key)
{
    m_fields.push_back({std::move(key), Kind::Text, nullptr});
    return *this;
}

RequestForm &RequestForm::textOrNull(std::string key)
{
    m_fields.push_back({std::move(key), Kind::TextOrNull, nullptr});
    return *this;
}

RequestForm &RequestForm::answers(std::string key)
{
    m_fields.push_back({std::move(key), Kind::Answers, nullptr});
    return *this;
}

RequestForm &RequestForm::scores(std::string key)
{
    m_fields.push_back({std::move(key), Kind::Scores, nullptr});
    return *this;
}

RequestForm &RequestForm::timeMap(std::string key)
{
    m_fields.push_back({std::move(key), Kind::TimeMap, nullptr});
    return *this;
}

// The nested form sits behind a pointer because a Field cannot hold by value the class that
// contains it. Copies of the outer form share it.
RequestForm &RequestForm::nested(std::string key, RequestForm form)
{
    m_fields.push_back({std::move(key), Kind::Nested, std::make_shared<RequestForm>(std::move(form))});
    return *this;
}

// `where` is the path so far and grows with each level: a nested form "user" lacking "id" yields
// "request.user.id is missing".
std::optional<QString> RequestForm::check(const json &object, const QString &where) const
{
    if (!object.is_object())
        return where + QStringLiteral(" must be an object");
    for (const Field &field : m_fields) {
        const QString name = where + QLatin1Char('.') + QString::fromStdString(field.key);
        // This must come before the lookup below, as operator[] on a const object is undefined for
        // an absent key.
        if (!object.contains(field.key))
            return name + QStringLiteral(" is missing");
        const json &value = object[field.key];
        switch (field.kind) {
        case Kind::Text:
            if (!value.is_string() || value.get_ref<const std::string &>().empty())
                return name + QStringLiteral(" must be a non-empty text");
            break;
        case Kind::TextOrNull:
            if (!value.is_string() && !value.is_null())
                return name + QStringLiteral(" must be a text or null");
            break;
        case Kind::Answers:
            if (!isTitledList(value, "choiceIndex", 1, 4))
                return name + QStringLiteral(" must be a list of {\"title\": text, \"choiceIndex\": 1 to 4}");
            break;
        case Kind::Scores:
            if (!isTitledList(value, "score", 0, 1))
                return name + QStringLiteral(" must be a list of {\"title\": text, \"score\": 0 or 1}");
            break;
        case Kind::TimeMap:
            if (!value.is_object())
                return name + QStringLiteral(" must be an object");
            // An empty map passes; otherwise the error names the offending key.
            for (const auto &item : value.items()) {
                if (!item.value().is_string() && !item.value().is_null())
                    return name + QLatin1Char('.') + QString::fromStdString(item.key())
                        + QStringLiteral(" must be a text or null");
            }
            break;
        case Kind::Nested:
            // The inner error already carries its full path, so it is passed on unchanged.
            if (auto error = field.form->check(value, name))
                return error;
            break;
        }
    }
    return std::nullopt;
}

std::optional<QString> RequestForm::checkEnvelope(const QByteArray &body, json &request) const
{
    json document = json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (document.is_discarded())
        return QStringLiteral("the body is not JSON");
    if (!document.is_object() || !document.contains("request"))
        return QStringLiteral("the body must be an object with a \"request\" member");
    // A "request" that is not an object is caught here, by the first test in check().
    if (auto error = check(document["request"]))
        return error;
    // Assigned last, so on failure the caller's `request` stays as it was.
    request = std::move(document["request"]);
    return std::nullopt;
}

} // namespace quintavel::devserver
