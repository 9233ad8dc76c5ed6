/*
 * Runs sign-in rooms over WebSockets: desktops open rooms, and a user who joins one is forwarded
 * to its desktops. Each text message goes through handleMessage(), which picks the action and
 * works on the shared m_rooms. Rooms hold raw socket pointers, so handleGone() must take a socket
 * out before it is deleted.
 */
#include "RoomService.h"

#include <QWebSocket>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

constexpr qint64 largestMessage = 64 * 1024;
constexpr qsizetype longestRoomId = 256;

// A member of another type reads as empty, just like an absent one.
QString textOf(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

void send(QWebSocket *socket, const json &message)
{
    socket->sendTextMessage(QString::fromStdString(message.dump(-1, ' ', false, json::error_handler_t::replace)));
}

} // namespace

RoomService::RoomService(QObject *parent) : QObject(parent) {}

// Ownership passes from the unique_ptr to this object as Qt parent. On disconnect the socket
// leaves its rooms first, and deleteLater() then waits for the event loop, since the socket is
// still emitting its signal.
void RoomService::accept(std::unique_ptr<QWebSocket> owned)
{
    QWebSocket *socket = owned.release();
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(largestMessage);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) { handleMessage(socket, text); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        handleGone(socket);
        socket->deleteLater();
    });
}

// Picks the highest creation number: with rooms 1, 2 and 3 open and 3 deleted, the answer is 2.
std::optional<QString> RoomService::newestRoom() const
{
    const std::pair<const QString, Room> *newest = nullptr;
    for (const auto &room : m_rooms) {
        if (!newest || room.second.order > newest->second.order)
            newest = &room;
    }
    if (!newest)
        return std::nullopt;
    return newest->first;
}

void RoomService::reply(QWebSocket *socket, const char *status)
{
    send(socket, json{{"status", status}});
}

void RoomService::handleMessage(QWebSocket *socket, const QString &text)
{
    const std::string bytes = text.toStdString();
    const json message = json::parse(bytes, nullptr, false);
    if (message.is_discarded() || !message.is_object())
        return reply(socket, "Fail : Not A JSON Object");
    const QString action = textOf(message, "action");
    const QString roomId = textOf(message, "roomId");
    // The limit counts UTF-16 units: 256 pass, 257 do not.
    if (roomId.isEmpty() || roomId.size() > longestRoomId)
        return reply(socket, "Fail : Room Id Missing");

    if (action == QLatin1String("create room")) {
        Room &room = m_rooms[roomId];
        // A room without desktops was just made by the lookup above, because handleGone() erases
        // rooms that run empty. A second desktop therefore joins without changing the order.
        const bool isNew = room.desktops.isEmpty();
        if (isNew)
            room.order = ++m_created;
        room.desktops.insert(socket);
        // A notice the desktop ignores; it tells a watching person the room is open.
        send(socket, json{{"user", "user"}});
        // Emitted after the insert, so a listener already finds the room and its desktop in place.
        if (isNew)
            emit roomCreated(roomId);
        return;
    }
    // Sends no reply, and an unknown id changes nothing.
    if (action == QLatin1String("delete room")) {
        m_rooms.erase(roomId);
        return;
    }
    if (action == QLatin1String("join room")) {
        const auto user = message.find("user");
        const QString status = join(roomId, user == message.end() ? json() : *user);
        return send(socket, json{{"status", status.toStdString()}});
    }
    reply(socket, "Fail : Unknown Action");
}

// Validation finishes before the first send, so a rejected user reaches no desktop. Only the three
// named texts are copied; other members are dropped.
QString RoomService::join(const QString &roomId, const json &user)
{
    const auto found = m_rooms.find(roomId);
    if (found == m_rooms.end())
        return QStringLiteral("Fail : Room Not Found");
    if (!user.is_object())
        return QStringLiteral("Fail : User Missing");
    json forwarded = json::object();
    for (const char *key : {"user", "userName", "userImage"}) {
        const auto value = user.find(key);
        if (value == user.end() || !value->is_string())
            return QStringLiteral("Fail : User Incomplete");
        forwarded[key] = *value;
    }
    for (QWebSocket *desktop : std::as_const(found->second.desktops))
        send(desktop, json{{"user", forwarded}});
    return QStringLiteral("success");
}

void RoomService::handleGone(QWebSocket *socket)
{
    // A socket may be in several rooms, so the scan does not stop at a match. erase() returns the
    // next iterator, as the erased one can no longer be advanced.
    for (auto room = m_rooms.begin(); room != m_rooms.end();) {
        room->second.desktops.remove(socket);
        room = room->second.desktops.isEmpty() ? m_rooms.erase(room) : std::next(room);
    }
}

} // namespace quintavel::devserver
