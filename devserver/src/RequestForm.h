#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// The expected members of one request object. A request that does not match gets a 400
// before any handler runs, so a malformed request never changes stored data.
class RequestForm {
public:
    RequestForm &text(std::string key);        // a non-empty JSON string
    RequestForm &textOrNull(std::string key);  // a JSON string (may be empty) or null
    RequestForm &answers(std::string key);     // [{"title": text, "choiceIndex": 1..4}]
    RequestForm &scores(std::string key);      // [{"title": text, "score": 0 or 1}]
    RequestForm &timeMap(std::string key);     // {text: text or null}
    RequestForm &nested(std::string key, RequestForm form);

    // The error text for the first member that does not fit, or nothing.
    std::optional<QString> check(const nlohmann::ordered_json &object, const QString &where = QStringLiteral("request")) const;

    // Unwraps {"request": {...}} from a body and checks it; on success `request` holds the inner object.
    std::optional<QString> checkEnvelope(const QByteArray &body, nlohmann::ordered_json &request) const;

private:
    enum class Kind { Text, TextOrNull, Answers, Scores, TimeMap, Nested };
    struct Field {
        std::string key;
        Kind kind;
        std::shared_ptr<RequestForm> form;
    };
    std::vector<Field> m_fields;
};

} // namespace quintavel::devserver
