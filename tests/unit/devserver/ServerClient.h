#pragma once

#include "DevServerProcess.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>

#include <nlohmann/json.hpp>

namespace quintavel::testing {

// Blocking HTTP calls against a running dev server, for tests of the server itself.
struct ServerAnswer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int pieces = 0; // how many separate reads the body arrived in

    nlohmann::ordered_json json() const;
    QByteArray header(const QByteArray &name) const;
};

class ServerClient {
public:
    explicit ServerClient(DevServerProcess &server) : m_server(server) {}

    // POST {"request": request} to `path`.
    ServerAnswer post(const QString &path, const nlohmann::ordered_json &request, int timeoutMs = 10000);
    ServerAnswer postRaw(const QString &path, const QByteArray &body, int timeoutMs = 10000);
    ServerAnswer get(const QString &path, const QByteArray &range = {}, const QByteArray &method = "GET", int timeoutMs = 10000);

    // A fresh session token for `userId`.
    QString signIn(const QString &userId, const QString &name = QStringLiteral("Somchai"));

private:
    ServerAnswer send(const QByteArray &method, const QString &path, const QByteArray &body, const QByteArray &range,
                      int timeoutMs);
    DevServerProcess &m_server;
};

// Decrypts one item with the openssl command line, as an outside party would.
QByteArray opensslDecrypt(const QByteArray &key, const QString &ivHex, const QByteArray &base64);

// Decrypts every item of an encrypted list reply with openssl; each item parsed as JSON.
nlohmann::ordered_json decryptList(const ServerAnswer &answer, const QByteArray &key);

} // namespace quintavel::testing
