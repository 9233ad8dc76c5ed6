#pragma once

#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"
#include "services/http/HttpResponse.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <chrono>

namespace quintavel::services {

// Sends one JSON POST request and reads the reply. Each call is independent; they
// share only the process's network manager (and so its connections). Certificates
// are always verified. A call that receives no bytes for the silence limit (30 s)
// fails like any other failed call.
class HttpJsonClient {
public:
    // Forms the request of `endpoint` from the table (caller values in `arguments`,
    // preferences read now), posts {"request": {...}} to the configured server +
    // path + `pathSuffix`, and returns the response. Never throws: a request that
    // cannot be formed or sent comes back failed and logged.
    static QCoro::Task<HttpResponse> post(Endpoint endpoint, core::Json arguments = core::Json::object(),
                                          QString pathSuffix = {});

    // Posts an already formed body to `url`; failures are logged as `endpoint`'s.
    static QCoro::Task<HttpResponse> postBody(Endpoint endpoint, QUrl url, QByteArray body);

    static std::chrono::milliseconds silenceLimit();
    // Tests shorten the limit; the product keeps 30 seconds.
    static void setSilenceLimit(std::chrono::milliseconds limit);
};

} // namespace quintavel::services
