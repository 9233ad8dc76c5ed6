#include "services/login/WebSocketService.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "services/login/SaveUserSession.h"

#include <QTimer>
#include <QWebSocket>
#include <nlohmann/json.hpp>

#include <array>

namespace quintavel::services {

namespace {

// A room that is never answered must not keep its one-shot socket forever.
constexpr int kOneShotLifetimeMs = 15000;

// Opens a connection, sends one text message and closes; the socket frees itself.
void sendOnce(const QUrl &address, const QString &message)
{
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

struct SignInObject {
    QString userId;
    QString userName;
    QString userImage;
};

// The sign-in object is taken only when all three of its texts are present, so a
// partial message never leaves half a user in the store.
std::optional<SignInObject> readSignInObject(const nlohmann::json &user, QString &error)
{
    if (!user.is_object()) {
        error = QStringLiteral("Sign-in message: user is not an object");
        return std::nullopt;
    }
    static const std::array<const char *, 3> members = {"user", "userName", "userImage"};
    std::array<QString, 3> values;
    for (size_t i = 0; i < members.size(); ++i) {
        const auto it = user.find(members[i]);
        if (it == user.end() || !it->is_string()) {
            error = QStringLiteral("Sign-in message: %1 is missing or not text").arg(QLatin1String(members[i]));
            return std::nullopt;
        }
        values[i] = QString::fromStdString(it->get<std::string>());
    }
    return SignInObject{values[0], values[1], values[2]};
}

} // namespace

WebSocketService::WebSocketService(QUrl address, QObject *parent)
    : QObject(parent), m_address(std::move(address))
{
}

WebSocketService::~WebSocketService() = default;

QString WebSocketService::roomMessage(const QString &action, const QString &roomId)
{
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
    if (m_socket)
        m_socket->deleteLater();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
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
    if (m_socket)
        m_socket->close();
    core::debugLog(QStringLiteral("Disconnecting WebSocket..."));
}

QCoro::Task<void> WebSocketService::handleMessage(QString message)
{
    core::debugLog(QStringLiteral("Desktop Received from server: ") + message);
    const auto json = nlohmann::json::parse(message.toStdString(), nullptr, false);
    if (!json.is_object())
        co_return;
    const auto user = json.find("user");
    if (user != json.end() && user->is_string() && user->get<std::string>() == "user")
        co_return; // the server's notice
    if (user == json.end()) {
        core::debugLog(QStringLiteral("Sign-in message: user is missing"));
        co_return;
    }

    QString error;
    const auto signIn = readSignInObject(*user, error);
    if (!signIn) {
        core::debugLog(error);
        co_return;
    }

    // The service may go away while the store and the server are awaited (the screen
    // closed); what follows uses only copies.
    QPointer<WebSocketService> self(this);
    const QUrl address = m_address;
    const QString roomId = m_roomId;

    co_await core::PreferencesStore::setString(core::PrefKeys::userId, signIn->userId);
    co_await core::PreferencesStore::setString(core::PrefKeys::userName, signIn->userName);
    co_await core::PreferencesStore::setString(core::PrefKeys::userImage, signIn->userImage);
    const QString result = co_await SaveUserSession::saveUserSession();
    core::debugLog(result);

    if (self)
        emit self->signInFinished(result);
    sendOnce(address, roomMessage(QStringLiteral("delete room"), roomId));
}

} // namespace quintavel::services
