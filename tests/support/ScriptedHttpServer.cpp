/*
 * Gathers each connection's bytes in a buffer of its own until a whole request is there, records
 * it, picks the reply and sends it. A responder for the path comes first, then the path's fixed
 * reply, then the default. Everything runs in slots, so the event loop of the server's thread must
 * keep turning for requests to be answered.
 */
#include "ScriptedHttpServer.h"

#include <QHostAddress>
#include <QTimer>

#include <sys/socket.h>

namespace quintavel::testing {

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, so servers running side by side don't collide.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onConnection);
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    m_server.close();
}

QString ScriptedHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void ScriptedHttpServer::closeConnections()
{
    for (auto *socket : findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        socket->close();
}

void ScriptedHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // closeConnections() looks for sockets among this object's direct children; by default
        // they would belong to m_server.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The key is the socket's address, which a later socket may get again; a leftover
            // entry would hand it stale bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ScriptedHttpServer::onReadable(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several: a partial one waits in the buffer, and
    // whole ones are answered in turn.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Received request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        // Kept as sent, query string included, so "/list?page=2" doesn't match a reply set for
        // "/list".
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // With 60 bytes of headers and a Content-Length of 10, nothing is taken until 60 + 4 + 10
        // = 74 bytes are in.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_received.append(request);
        const auto responder = m_responders.constFind(request.path);
        const Reply reply = responder != m_responders.cend() ? (*responder)(request)
                                                             : m_byPath.value(request.path, m_default);
        // The reply is already chosen, so a slot that changes the script here affects later
        // requests only.
        emit requestReceived();
        answer(socket, reply);
        if (reply.kind != Reply::Kind::respond)
            return; // the connection is not reused after an abnormal answer
    }
}

void ScriptedHttpServer::answer(QTcpSocket *socket, const Reply &reply)
{
    const auto head = [&reply](qsizetype length) {
        return QByteArray("HTTP/1.1 ") + QByteArray::number(reply.status) + " Scripted\r\nContent-Type: "
            + reply.contentType + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
    };
    switch (reply.kind) {
    case Reply::Kind::respond:
        // Declaring 100 for a 10-byte body leaves the client waiting for 90 bytes that don't come.
        socket->write(head(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size()) + reply.body);
        break;
    case Reply::Kind::hang:
        break;
    case Reply::Kind::reset: {
        // A zero linger time makes close() send a reset instead of an orderly shutdown.
        const linger abortive{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        socket->abort();
        break;
    }
    case Reply::Kind::trickle: {
        socket->write(head(reply.body.size()));
        // A child of the socket, so it dies with it and can't write to one that is gone.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            socket->write(body.mid(*sent, 1));
            // For "{}" the first tick sends "{" and counts 1; the second sends "}", reaches 2 and
            // stops.
            if (++*sent >= body.size())
                timer->stop();
        });
        timer->start(reply.trickleIntervalMs);
        break;
    }
    }
}

} // namespace quintavel::testing
