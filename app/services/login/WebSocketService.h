#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWebSocket;

namespace quintavel::services {

// The desktop's side of a sign-in room on the content server's WebSocket service.
// connectDesktopApp opens the room and listens on it for the phone's user; when one
// arrives the user keys are stored, a session is requested and signInFinished tells
// the screen, which leaves the sign-in page. The room is then deleted.
class WebSocketService : public QObject {
    Q_OBJECT
public:
    explicit WebSocketService(QUrl address, QObject *parent = nullptr);
    ~WebSocketService() override;

    // address: the room service on the content server's host (Settings::webSocketAddress:
    // wss for an https server, since the room carries the learner's identity).
    const QUrl &address() const { return m_address; }

    // Logs "connect socket", opens the room's connection, sends "create room" and
    // handles every message that arrives on it for as long as the connection lives.
    void connectDesktopApp(const QString &roomId);
    // Sends "delete room" for roomId on a short-lived connection of its own; waits
    // for no answer and reports nothing.
    void deleteRoom(const QString &roomId) const;
    // Closes the connection that connectDesktopApp opened.
    void disconnect();

    // The JSON text of a room message ("create room" or "delete room").
    static QString roomMessage(const QString &action, const QString &roomId);

signals:
    // A complete sign-in was handled; result is the session request's "success" or "fail".
    void signInFinished(const QString &result);

private:
    QCoro::Task<void> handleMessage(QString message);

    QUrl m_address;
    QString m_roomId;
    QPointer<QWebSocket> m_socket;
};

} // namespace quintavel::services
