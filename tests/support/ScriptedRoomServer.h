#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocketServer>

class QWebSocket;

namespace quintavel::testing {

// A loopback WebSocket server that records what each client sends and lets a test
// push messages to them, standing in for the room service.
class ScriptedRoomServer : public QObject {
    Q_OBJECT
public:
    ScriptedRoomServer();
    QUrl url() const;

    // Every text message received, across connections, in order of arrival.
    QStringList received() const { return m_received; }
    int connectionCount() const { return int(m_clients.size()); }
    // Sends text to the client at index (in order of connection).
    void sendTo(int index, const QString &text);

private:
    QWebSocketServer m_server;
    QList<QWebSocket *> m_clients;
    QStringList m_received;
};

} // namespace quintavel::testing
