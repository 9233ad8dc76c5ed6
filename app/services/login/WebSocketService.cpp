/*
 * Runs the desktop's end of a sign-in room over one long-lived socket, and sends room deletions
 * over separate short-lived ones. Texts arriving on the long-lived socket go to handleMessage,
 * which reads them with SignInMessage, stores the user, awaits SaveUserSession and emits
 * signInFinished. m_roomId links the two halves: connectDesktopApp sets it, and handleMessage uses
 * it to name the room to delete.
 */
#include "services/login/WebSocketService.h"

#include "core/DebugLog.h"
#include "core/LogExcerpt.h"
#include "core/PreferencesStore.h"
#include "services/login/SaveUserSession.h"
#include "services/login/SignInMessage.h"

#include <QTimer>
#include <QWebSocket>
#include <nlohmann/json.hpp>

namespace quintavel::services {

namespace {

// A room that is never answered must not keep its one-shot socket forever.
constexpr int kOneShotLifetimeMs = 15000;

// Opens a connection, sends one text message and closes; the socket frees itself.
void sendOnce(const QUrl &address, const QString &message)
{
    // Without a parent the socket can outlive the service that asked for it, so one of the
    // deleteLater calls below has to free it.
    auto *socket = new QWebSocket();
    QObject::connect(socket, &QWebSocket::connected, socket, [socket, message] {
        socket->sendTextMessage(message);
        socket->close();
    });
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
                     &QObject::deleteLater);
    QTimer::singleShot(kOneShotLifetimeMs, socket, &QObject::deleteLater);
    socket->open(address);
}

} // namespace

WebSocketService::WebSocketService(QUrl address, QObject *parent)
    : QObject(parent), m_address(std::move(address))
{
}

WebSocketService::~WebSocketService() = default;

QString WebSocketService::roomMessage(const QString &action, const QString &roomId)
{
    // ordered_json keeps insertion order, so the text reads status, action, roomId; plain json
    // would sort the keys and put action first.
    nlohmann::ordered_json json;
    json["status"] = "desktop connect";
    json["action"] = action.toStdString();
    json["roomId"] = roomId.toStdString();
    return QString::fromStdString(json.dump());
}

void WebSocketService::connectDesktopApp(const QString &roomId)
{
    core::debugLog(QStringLiteral("connect socket"));
    m_roomId = roomId;
    // A repeated call replaces the connection. deleteLater, not delete, because the old socket may
    // be in the middle of emitting a signal.
    if (m_socket)
        m_socket->deleteLater();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Built now and captured by value, since it is sent only once the connection is up and roomId
    // may be gone by then.
    const QString create = roomMessage(QStringLiteral("create room"), roomId);
    connect(m_socket, &QWebSocket::connected, this, [this, create] {
        if (m_socket)
            m_socket->sendTextMessage(create);
    });
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString &message) { handleMessage(message); });
    m_socket->open(m_address);
}

void WebSocketService::deleteRoom(const QString &roomId) const
{
    sendOnce(m_address, roomMessage(QStringLiteral("delete room"), roomId));
}

void WebSocketService::disconnect()
{
    // The closed socket object stays until the next connectDesktopApp or the end of the service.
    // Before the first connection m_socket is null and the call only logs.
    if (m_socket)
        m_socket->close();
    core::debugLog(QStringLiteral("Disconnecting WebSocket..."));
}

// Takes the message by value: the reference given to the slot ends when this coroutine first
// suspends.
QCoro::Task<void> WebSocketService::handleMessage(QString message)
{
    core::debugLog(QStringLiteral("Desktop Received from server: ") + core::logExcerpt(message));
    const SignInMessage signIn = SignInMessage::read(message);
    if (signIn.kind == SignInMessage::Kind::ignored)
        co_return;
    if (signIn.kind == SignInMessage::Kind::malformed) {
        core::debugLog(signIn.error);
        co_return;
    }

    // The service may go away while the store and the server are awaited (the screen
    // closed); what follows uses only copies.
    QPointer<WebSocketService> self(this);
    // Copied before the first await, because a new connectDesktopApp could change m_roomId
    // meanwhile and the wrong room would be deleted.
    const QUrl address = m_address;
    const QString roomId = m_roomId;

    // These writes must finish before saveUserSession, whose request reads userId and userName
    // from the store.
    co_await core::PreferencesStore::setString(core::PrefKeys::userId, signIn.userId);
    co_await core::PreferencesStore::setString(core::PrefKeys::userName, signIn.userName);
    co_await core::PreferencesStore::setString(core::PrefKeys::userImage, signIn.userImage);
    const QString result = co_await SaveUserSession::saveUserSession();
    core::debugLog(result);

    if (self)
        emit self->signInFinished(result);
    // Runs after "fail" too, and even when the service is gone, hence the free function and the
    // static roomMessage instead of deleteRoom.
    sendOnce(address, roomMessage(QStringLiteral("delete room"), roomId));
}

} // namespace quintavel::services
