#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>

class QWebSocket;

namespace quintavel::devserver {

// The sign-in rooms. A desktop opens a room with "create room" and gives it up with
// "delete room"; a phone joins a room with its user, which the service forwards to every
// desktop connection of that room as {"user": {...}}.
class RoomService : public QObject {
    Q_OBJECT
public:
    explicit RoomService(QObject *parent = nullptr);

    void accept(std::unique_ptr<QWebSocket> socket);
    // The room created last that is still open.
    std::optional<QString> newestRoom() const;
    int roomCount() const { return static_cast<int>(m_rooms.size()); }
    // Forwards `user` ({"user", "userName", "userImage"}, all texts) to the desktops of
    // the room, as a phone's "join room" does; answers "success" or the failure status.
    QString join(const QString &roomId, const nlohmann::ordered_json &user);

signals:
    // A desktop opened a new room (a renewal of its code opens another).
    void roomCreated(const QString &roomId);

private:
    void handleMessage(QWebSocket *socket, const QString &text);
    void handleGone(QWebSocket *socket);
    void reply(QWebSocket *socket, const char *status);

    struct Room {
        QSet<QWebSocket *> desktops;
        quint64 order = 0;
    };
    std::map<QString, Room> m_rooms;
    quint64 m_created = 0;
};

} // namespace quintavel::devserver
