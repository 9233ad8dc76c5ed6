/*
 * Accepts WebSocket clients on a loopback port, keeps their sockets in connection order and
 * gathers their texts in one shared list, all from the event loop of the server's thread.
 */
#include "ScriptedRoomServer.h"

#include <QWebSocket>

namespace quintavel::testing {

ScriptedRoomServer::ScriptedRoomServer()
    : m_server(QStringLiteral("rooms"), QWebSocketServer::NonSecureMode)
{
    // Port 0 lets the system pick a free port, which url() then reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (auto *client = m_server.nextPendingConnection()) {
            client->setParent(this);
            m_clients.append(client);
            connect(client, &QWebSocket::textMessageReceived, this,
                    [this](const QString &text) { m_received.append(text); });
        }
    });
}

QUrl ScriptedRoomServer::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_server.serverPort()));
}

void ScriptedRoomServer::sendTo(int index, const QString &text)
{
    m_clients.at(index)->sendTextMessage(text);
}

} // namespace quintavel::testing
