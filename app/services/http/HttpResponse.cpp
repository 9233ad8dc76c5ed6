/*
 * Reads a reply's body in the form the caller expects and turns a mismatch into a failed call. The
 * JSON readers build on json(), which parses the body once and keeps the result; array(), object()
 * and the others then check its type. A fault goes through fail(), and after that the readers
 * return nullopt.
 */
#include "services/http/HttpResponse.h"

namespace quintavel::services {

using core::Json;

// The first error wins: a later one is neither stored nor logged, so readers may call this freely.
void HttpResponse::fail(const QString &error)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = error;
    Endpoints::logFailure(m_endpoint, error);
}

std::optional<Json> HttpResponse::json()
{
    if (m_failed)
        return std::nullopt;
    // The kept value is returned as a copy, and a change to body after the first parse has no
    // effect.
    if (m_json)
        return m_json;
    if (!jsonLabelled) {
        fail(QStringLiteral("the response is not JSON (status %1)").arg(statusCode));
        return std::nullopt;
    }
    // With exceptions turned off, bad input gives a discarded value instead of a throw.
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded()) {
        fail(QStringLiteral("the response is not valid JSON (status %1)").arg(statusCode));
        return std::nullopt;
    }
    m_json = std::move(parsed);
    return m_json;
}

std::optional<Json> HttpResponse::array()
{
    auto value = json();
    if (value && !value->is_array()) {
        fail(QStringLiteral("the response is %1, expected a list").arg(core::json_fields::typeName(*value)));
        return std::nullopt;
    }
    return value;
}

std::optional<Json> HttpResponse::object()
{
    auto value = json();
    if (value && !value->is_object()) {
        fail(QStringLiteral("the response is %1, expected an object").arg(core::json_fields::typeName(*value)));
        return std::nullopt;
    }
    return value;
}

std::optional<core::EncryptedList> HttpResponse::encryptedList()
{
    auto value = json();
    if (!value)
        return std::nullopt;
    // fromJson reports a bad form by throwing; here that becomes an ordinary failed call.
    try {
        return core::EncryptedList::fromJson(*value);
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

std::optional<QString> HttpResponse::statusText()
{
    auto value = object();
    if (!value)
        return std::nullopt;
    const Json &status = core::json_fields::member(*value, "status");
    if (status.is_string())
        return core::json_fields::toQString(status.get_ref<const std::string &>());
    // A non-text status is written as JSON, so true becomes "true" and 1 becomes "1".
    return QString::fromStdString(status.dump());
}

std::optional<QString> HttpResponse::text()
{
    if (m_failed)
        return std::nullopt;
    // An unlabelled body skips json(), which would fail it; an empty one gives an empty text, not
    // nullopt.
    if (!jsonLabelled)
        return QString::fromUtf8(body);
    auto value = json();
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return core::json_fields::toQString(value->get_ref<const std::string &>());
    return QString::fromStdString(value->dump());
}

std::optional<QString> HttpResponse::jsonText()
{
    auto value = json();
    if (!value)
        return std::nullopt;
    // Stricter than text(): the JSON number 5 fails here, while text() returns "5".
    if (!value->is_string()) {
        fail(QStringLiteral("the response is %1, expected text").arg(core::json_fields::typeName(*value)));
        return std::nullopt;
    }
    return core::json_fields::toQString(value->get_ref<const std::string &>());
}

} // namespace quintavel::services
