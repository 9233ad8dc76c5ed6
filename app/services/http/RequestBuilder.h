#pragma once

#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <stdexcept>

namespace quintavel::services {

// A request that cannot be formed from the endpoint table and the given values.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Forms the `request` object of an endpoint: its keys in table order, caller values
// from the arguments, preference values read from the store when the request is built.
class RequestBuilder {
public:
    // A preference as stored: its text, or JSON null when absent.
    static QCoro::Task<core::Json> stored(QString key);
    // A preference turned into text: its text, or the text "null" when absent.
    static QCoro::Task<core::Json> asText(QString key);

    // The object that goes under "request". `arguments` must hold exactly the caller
    // keys of the endpoint; a caller may also give a preference-backed key itself
    // (for instance a value it has just read), which is then sent as given.
    // Throws RequestError for a missing or unknown key.
    static QCoro::Task<core::Json> build(Endpoint endpoint, core::Json arguments);

    // The whole body: {"request": build(...)}.
    static QCoro::Task<core::Json> envelope(Endpoint endpoint, core::Json arguments);
};

} // namespace quintavel::services
