#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace quintavel::testing {

// A plain HTTP/1.1 server on loopback that records every request it receives and
// answers as the test scripts it: a response, silence, a connection reset, or a body
// sent one byte at a time.
class ScriptedHttpServer : public QObject {
    Q_OBJECT
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Reply {
        enum class Kind { respond, hang, reset, trickle };
        Kind kind = Kind::respond;
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body = "{}";
        int trickleIntervalMs = 50; // trickle: one body byte per interval
        qsizetype declaredLength = -1; // respond: a Content-Length above the body's makes the reply stall

        static Reply json(QByteArray body, int status = 200) { return {Kind::respond, status, "application/json", std::move(body)}; }
        static Reply html(QByteArray body, int status = 200) { return {Kind::respond, status, "text/html; charset=utf-8", std::move(body)}; }
        static Reply hang() { return {Kind::hang}; }
        static Reply reset() { return {Kind::reset}; }
        static Reply trickle(QByteArray body, int intervalMs) { return {Kind::trickle, 200, "application/json", std::move(body), intervalMs}; }
        static Reply stallAfter(QByteArray part, qsizetype promised) { return {Kind::respond, 200, "application/json", std::move(part), 0, promised}; }
    };

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // "http://127.0.0.1:<port>"
    QString address() const;

    // The reply for every path without its own.
    void setReply(Reply reply) { m_default = std::move(reply); }
    void setReply(const QByteArray &path, Reply reply) { m_byPath.insert(path, std::move(reply)); }
    // The reply for `path` chosen from each request (its body, say); wins over setReply.
    using Responder = std::function<Reply(const Received &)>;
    void setResponder(const QByteArray &path, Responder responder) { m_responders.insert(path, std::move(responder)); }

    // Closes every open connection (ends the requests left hanging).
    void closeConnections();

    const QList<Received> &received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

signals:
    void requestReceived();

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Reply &reply);

    QTcpServer m_server;
    Reply m_default;
    QHash<QByteArray, Reply> m_byPath;
    QHash<QByteArray, Responder> m_responders;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Received> m_received;
};

} // namespace quintavel::testing
