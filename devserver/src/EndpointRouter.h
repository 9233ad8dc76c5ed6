#pragma once

#include "HttpReply.h"
#include "RequestForm.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace quintavel::devserver {

// The POST endpoints by path. Each request is checked against its form first; only a
// request that fits reaches the handler.
class EndpointRouter {
public:
    using json = nlohmann::ordered_json;
    using Handler = std::function<HttpReply(const json &request)>;

    void add(const QString &path, RequestForm form, Handler handler);
    bool has(const QString &path) const;
    HttpReply handle(const QString &path, const QByteArray &body) const;
    QStringList paths() const;

private:
    struct Endpoint {
        RequestForm form;
        Handler handler;
    };
    std::map<QString, Endpoint> m_endpoints;
};

} // namespace quintavel::devserver
