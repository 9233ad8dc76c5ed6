#pragma once

#include "core/crypto/EncryptedList.h"
#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quintavel::services {

// The outcome of one call. A failed call has written its one log line (in its
// endpoint's form) by the time the caller sees it. The readers check the body's form;
// the first reader or fail() that finds a fault marks the call failed and logs it, so
// a call never logs twice. Callers return their neutral result whenever failed().
class HttpResponse {
public:
    explicit HttpResponse(Endpoint endpoint) : m_endpoint(endpoint) {}

    Endpoint endpoint() const { return m_endpoint; }
    bool failed() const { return m_failed; }
    const QString &error() const { return m_error; }

    int statusCode = 0;
    QByteArray body;
    bool jsonLabelled = false; // the server labelled the body as JSON

    // Marks the call failed with `error` and writes its log line, once per call.
    void fail(const QString &error);

    // The body decoded as JSON; fails unless the server labelled it JSON and it parses.
    std::optional<core::Json> json();
    // A JSON array (a plain list, or a list whose first element holds the records).
    std::optional<core::Json> array();
    // A JSON object.
    std::optional<core::Json> object();
    // An encrypted list: the IV and the items of the first element.
    std::optional<core::EncryptedList> encryptedList();
    // A status object's `status` as text (a non-text value is written as JSON).
    // Whether it says "Fail" is the caller's reading; only a body that is not an
    // object fails here.
    std::optional<QString> statusText();
    // The body as text: a JSON text value decoded, any other JSON written out, an
    // unlabelled body as it came.
    std::optional<QString> text();
    // The body must be a JSON text value.
    std::optional<QString> jsonText();

private:
    Endpoint m_endpoint;
    bool m_failed = false;
    QString m_error;
    std::optional<core::Json> m_json;
};

} // namespace quintavel::services
