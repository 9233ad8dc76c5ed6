#pragma once

#include "core/models/JsonFields.h"
#include "services/http/Endpoints.h"
#include "services/http/HttpResponse.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <chrono>

namespace quintavel::services {

// Tells when a request to the servers has been answered with success, so that work
// waiting for the network (the outbox) can go at once.
class ServerContact : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static ServerContact &instance();

signals:
    void reached();
};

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
    // The same for a write that must reach the server at most once per call: the network
    // layer does not send the body again on its own when the connection closes before
    // the reply (it would on a reused connection), so a lost reply is a failed call and
    // the caller decides whether and when to send again.
    static QCoro::Task<HttpResponse> postOnce(Endpoint endpoint, QUrl url, QByteArray body);

    // A body as it goes on the wire: compact JSON, invalid UTF-8 replaced.
    static QByteArray wireText(const core::Json &body);

    static std::chrono::milliseconds silenceLimit();
    // Tests shorten the limit; the product keeps 30 seconds.
    static void setSilenceLimit(std::chrono::milliseconds limit);
};

} // namespace quintavel::services
