#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// One complete HTTP answer as the server writes it.
struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // beyond Content-Type and Content-Length

    static HttpReply json(const nlohmann::ordered_json &value, int status = 200);
    // A JSON error object {"error": message}; nothing on the server has changed.
    static HttpReply error(int status, const QString &message);
};

} // namespace quintavel::devserver
