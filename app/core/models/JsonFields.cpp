/*
 * Looks up and type-checks members of JSON objects for the record readers. The lookups turn an
 * absent key into null, so the typed readers built on them decide in one place whether null is
 * allowed. The required and optional readers throw on a wrong type, while the value helpers at the
 * end answer with an empty result.
 */
#include "core/models/JsonFields.h"

namespace quintavel::core::json_fields {

namespace {

// One shared null that outlives every call, so `member` can return a reference even when nothing
// was found.
const Json &nullValue()
{
    static const Json value;
    return value;
}

[[noreturn]] void wrongType(const char *key, const Json &value, const char *expected)
{
    // A number under "title" reads: "title" is number, expected text.
    throw JsonReadError(QStringLiteral("\"%1\" is %2, expected %3")
                            .arg(QString::fromUtf8(key), typeName(value), QString::fromUtf8(expected))
                            .toStdString());
}

} // namespace

QString typeName(const Json &value)
{
    return QString::fromUtf8(value.type_name());
}

const Json &member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullValue();
    const auto it = object.find(key);
    // The reference points into `object` and is valid only while that lives unchanged.
    return it == object.end() ? nullValue() : *it;
}

Json take(Json &object, const char *key)
{
    if (!object.is_object())
        return Json();
    const auto it = object.find(key);
    // The key stays behind with a null value, so taking it a second time gives null.
    return it == object.end() ? Json() : std::move(*it);
}

void requireObject(const Json &value, const char *what)
{
    if (!value.is_object())
        wrongType(what, value, "an object");
}

std::optional<QString> optionalText(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        wrongType(key, value, "text or null");
    return toQString(value.get_ref<const std::string &>());
}

QString requiredText(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    // An absent key fails here as well, and the error calls it null.
    if (!value.is_string())
        wrongType(key, value, "text");
    return toQString(value.get_ref<const std::string &>());
}

std::optional<qint64> optionalInteger(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    // Tested first because is_number_integer is also true for unsigned values, and converting
    // 9223372036854775808 to qint64 would turn it negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            wrongType(key, value, "an integer in range");
        return qint64(number);
    }
    if (!value.is_number_integer())
        wrongType(key, value, "an integer or null");
    return value.get<qint64>();
}

void requireTextOrNull(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_null() && !value.is_string())
        wrongType(key, value, "text or null");
}

const Json &requiredObject(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_object())
        wrongType(key, value, "an object");
    return value;
}

const Json &requiredArray(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_array())
        wrongType(key, value, "a list");
    return value;
}

QString textOrEmpty(const Json &value)
{
    return value.is_string() ? toQString(value.get_ref<const std::string &>()) : QString();
}

std::optional<QString> textValue(const Json &value)
{
    if (!value.is_string())
        return std::nullopt;
    return toQString(value.get_ref<const std::string &>());
}

// Keeps the range rule of optionalInteger but gives nothing where that throws; the text "3" and
// the number 3.0 give nothing too.
std::optional<qint64> integerValue(const Json &value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    return std::nullopt;
}

} // namespace quintavel::core::json_fields
