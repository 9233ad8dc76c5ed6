#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace quintavel::core {

// Wire and content JSON keeps the key order in which it was written or received.
using Json = nlohmann::ordered_json;

// A JSON value that does not follow its record's field types. Record readers throw it;
// the code that reads a payload catches it and drops that record.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of record fields. Each one throws JsonReadError naming the key and the
// type found when the value breaks the rule.
namespace json_fields {

// The member's value, or a null value when the key is absent.
const Json &member(const Json &object, const char *key);

// The member's value for a record to keep. From a const object it is the member itself
// (the record copies it); from an object the caller hands over, it is moved out, which
// spares copying every text of a decrypted payload.
inline const Json &take(const Json &object, const char *key) { return member(object, key); }
Json take(Json &object, const char *key);

// The value must be a JSON object (`what` names it in the error).
void requireObject(const Json &value, const char *what);

std::optional<QString> optionalText(const Json &object, const char *key);   // text or null
QString requiredText(const Json &object, const char *key);                  // text
std::optional<qint64> optionalInteger(const Json &object, const char *key); // integer or null
void requireTextOrNull(const Json &object, const char *key);                // checked, not kept
const Json &requiredObject(const Json &object, const char *key);
const Json &requiredArray(const Json &object, const char *key);

// The JSON type of a value, as the errors name it ("string", "number", ...).
QString typeName(const Json &value);

// Reading helpers for fields that keep whatever JSON value arrived.
QString textOrEmpty(const Json &value);             // the text, or "" for any other value
std::optional<QString> textValue(const Json &value); // the text, or nothing for any other value
std::optional<qint64> integerValue(const Json &value);

inline QString toQString(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace json_fields

} // namespace quintavel::core
