/*
 * Plays the phone's side of a sign-in from the command line. run() takes the given room or polls
 * newestRoom() for one, connects by WebSocket, sends a single join message and judges the first
 * answer. The asynchronous Qt calls are made sequential by waitFor(), which spins a local event
 * loop. The result is 0 for a successful join and 1 otherwise.
 */
#include "PhoneSimulator.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

constexpr int stepTimeoutMs = 10000;

// Runs the event loop until `done` says so or the time is up.
template <typename Done>
bool waitFor(Done done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    // The loop is entered only if the condition does not hold yet, so an already finished step
    // costs no wait.
    if (!done())
        loop.exec();
    // Asking once more, not remembering why the loop ended, lets a condition met right at the time
    // limit count as success.
    return done();
}

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    // Without the flush the line could sit in the buffer when the output goes to a pipe.
    std::fflush(stdout);
}

void complain(const QString &line)
{
    std::fprintf(stderr, "phone: %s\n", line.toUtf8().constData());
}

} // namespace

std::optional<QString> PhoneSimulator::newestRoom(const QUrl &server, QString *error)
{
    QNetworkAccessManager network;
    QUrl address = server;
    address.setPath(QStringLiteral("/__control/rooms/newest"));
    QNetworkReply *reply = network.get(QNetworkRequest(address));
    const bool finished = waitFor([reply] { return reply->isFinished(); }, stepTimeoutMs);
    // Deletion is deferred to the event loop, which does not run again in this function, so the
    // reply can still be read below.
    reply->deleteLater();
    if (!finished || reply->error() != QNetworkReply::NoError) {
        *error = finished ? reply->errorString() : QStringLiteral("the server did not answer");
        return std::nullopt;
    }
    const QByteArray body = reply->readAll();
    const json answer = json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    // A "roomId" that is null or otherwise not a string counts as no room, and run() tries again.
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("roomId") || !answer["roomId"].is_string()) {
        *error = QStringLiteral("the server's answer names no room");
        return std::nullopt;
    }
    return QString::fromStdString(answer["roomId"].get<std::string>());
}

int PhoneSimulator::run(const Options &options)
{
    QString roomId = options.roomId;
    if (roomId.isEmpty()) {
        const QDeadlineTimer deadline(std::chrono::seconds(options.waitSeconds));
        QString error;
        for (;;) {
            if (auto room = newestRoom(options.server, &error)) {
                roomId = *room;
                break;
            }
            // The deadline is tested after an attempt, so even a wait of 0 seconds asks the server
            // once. An attempt under way may overrun it by up to stepTimeoutMs.
            if (deadline.hasExpired()) {
                complain(QStringLiteral("no open sign-in room (%1)").arg(error));
                return 1;
            }
            // A condition that is never true makes this a pause of 250 ms between attempts, with
            // events still handled.
            waitFor([] { return false; }, 250);
        }
    }

    QUrl address = options.server;
    // Only https maps to wss; other schemes become plain ws.
    address.setScheme(address.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    // A path in the server option is dropped, so the socket connects at the root.
    address.setPath(QString());
    QWebSocket socket;
    QString answer;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&answer](const QString &text) { answer = text; });
    socket.open(address);
    // The message can be sent only once the connection stands, hence the wait.
    if (!waitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, stepTimeoutMs)) {
        complain(QStringLiteral("cannot reach %1: %2").arg(address.toString(), socket.errorString()));
        return 1;
    }

    json message = json::object();
    message["status"] = "phone connect";
    message["action"] = "join room";
    message["roomId"] = roomId.toStdString();
    message["user"] = json{{"user", options.userId.toStdString()},
                           {"userName", options.userName.toStdString()},
                           {"userImage", options.userImage.toStdString()}};
    socket.sendTextMessage(QString::fromStdString(message.dump()));
    // An empty text message would not end this wait, since emptiness stands for no answer yet.
    if (!waitFor([&answer] { return !answer.isEmpty(); }, stepTimeoutMs)) {
        complain(QStringLiteral("the server did not answer the join"));
        return 1;
    }
    socket.close();
    const std::string text = answer.toStdString();
    const json reply = json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value, which is no object, and an object without
    // "status" yields an empty string. Both end as a refusal, with the raw answer shown.
    if (reply.is_object() && reply.value("status", std::string()) == "success") {
        say(QStringLiteral("signed %1 into room %2").arg(options.userId, roomId));
        return 0;
    }
    complain(QStringLiteral("the server refused: %1").arg(answer));
    return 1;
}

} // namespace quintavel::devserver
