/*
 * Takes each HTTP request through a fixed order of checks: WebSocket upgrade, down state, control
 * path, injected fault, and last the normal reply from media files or the router. Upgraded sockets
 * come back through newWebSocketConnection and go to the rooms. Control requests change state that
 * later requests meet: the fault rules, and the down state, which goDown() sets and a timer ends.
 * The slow and applied-reset faults build their reply with the same normalReply() as an ordinary
 * request, so only the delivery differs.
 */
#include "DevHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <sys/socket.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

namespace {

const QString controlPrefix = QStringLiteral("/__control/");
const QString mediaPrefix = QStringLiteral("/media/");

// Status line and headers, Content-Length included; the body follows with writeBody.
void writeHead(QHttpServerResponder &responder, const HttpReply &reply)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto &header : reply.headers)
        responder.writeHeader(header.first, header.second);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
}

bool isMethod(const QHttpServerRequest &request, QHttpServerRequest::Method method)
{
    return request.method() == method;
}

// Callers pass status 0 when no HTTP reply was made for the request, as for a hang or a plain
// reset.
void logLine(const QHttpServerRequest &request, int status, const char *note = "")
{
    // Paths and statuses only: bodies carry session tokens.
    std::fprintf(stderr, "devserver: %s %s -> %d%s\n", QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())),
                 request.url().path().toUtf8().constData(), status, note);
}

} // namespace

DevHttpServer::DevHttpServer(EndpointRouter &router, FaultInjector &faults, MediaFiles &media, RoomService &rooms,
                             QObject *parent)
    : QAbstractHttpServer(parent), m_router(router), m_faults(faults), m_media(media), m_rooms(rooms)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is drained each time.
        while (hasPendingWebSocketConnections())
            m_rooms.accept(nextPendingWebSocketConnection());
    });
}

bool DevHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Accepting an upgrade request without answering it lets the server hand the socket
    // to its WebSocket side, which brings it to the rooms.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    // Connections opened before goDown() can still deliver requests, since only the listeners were
    // closed. Control paths are dropped here too, so the down time cannot be cut short by a
    // request.
    if (m_down) {
        logLine(request, 0, " (down)");
        reset(socket);
        return true;
    }
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (path.startsWith(controlPrefix)) {
        write(request, socket, control(request));
        return true;
    }
    // Control paths have returned by now, so a fault cannot hit them and the rules can still be
    // cleared. In the status, HTML, hang and reset modes normalReply() is not called, so the
    // endpoint has no effect; the slow and applied-reset modes run it in full.
    if (const auto fault = m_faults.take(path)) {
        switch (fault->mode) {
        case Fault::Mode::Status:
            write(request, socket, HttpReply::error(fault->status, QStringLiteral("injected fault")));
            return true;
        case Fault::Mode::Html200: {
            // The status says success while the body is HTML, so a client that looks only at the
            // status is handed something that is not JSON.
            HttpReply page{200, "text/html; charset=utf-8",
                           "<!DOCTYPE html><html><head><title>Service Unavailable</title></head>"
                           "<body><h1>Service Unavailable</h1><p>Please try again later.</p></body></html>",
                           {}};
            write(request, socket, page);
            return true;
        }
        case Fault::Mode::Hang:
            // The request is read and never answered; the connection stays open until the client gives up.
            logLine(request, 0, " (hang)");
            return true;
        case Fault::Mode::Reset:
            logLine(request, 0, " (reset)");
            reset(socket);
            return true;
        case Fault::Mode::Slow:
            // The endpoint has done its work before the first pause, so a write counts even if the
            // client leaves midway.
            writeSlowly(request, socket, normalReply(request), fault->pauseMs);
            return true;
        case Fault::Mode::AppliedReset: {
            // Handled in full (a write is stored), then the reply is lost with the connection.
            const HttpReply lost = normalReply(request);
            logLine(request, lost.status, " (applied-reset)");
            reset(socket);
            return true;
        }
        }
    }
    write(request, socket, normalReply(request));
    return true;
}

void DevHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    write(request, socket, HttpReply::error(404, QStringLiteral("not found")));
}

HttpReply DevHttpServer::normalReply(const QHttpServerRequest &request)
{
    // The path is matched percent-decoded and without the query string.
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (path.startsWith(mediaPrefix)) {
        if (!isMethod(request, QHttpServerRequest::Method::Get) && !isMethod(request, QHttpServerRequest::Method::Head))
            return HttpReply::error(405, QStringLiteral("media files are read with GET"));
        return m_media.serve(path.mid(mediaPrefix.size()), request.value("range"));
    }
    // The path is checked before the method: a GET to a known endpoint gives 405, to an unknown
    // path 404.
    if (m_router.has(path)) {
        if (!isMethod(request, QHttpServerRequest::Method::Post))
            return HttpReply::error(405, QStringLiteral("endpoints take POST"));
        return m_router.handle(path, request.body());
    }
    return HttpReply::error(404, QStringLiteral("no endpoint %1").arg(path));
}

HttpReply DevHttpServer::control(const QHttpServerRequest &request)
{
    // This comes before the action is looked at, so other hosts get 403 for known and unknown
    // actions alike.
    if (!request.remoteAddress().isLoopback())
        return HttpReply::error(403, QStringLiteral("control is for loopback callers only"));
    // The prefix ends in a slash, so "/__control/faults/clear" leaves "faults/clear".
    const QString action = request.url().path(QUrl::FullyDecoded).mid(controlPrefix.size());
    if (action == QLatin1String("health"))
        return HttpReply::json(json{{"status", "success"}, {"endpoints", m_router.paths().size()}});
    if (action == QLatin1String("rooms/newest")) {
        const auto room = m_rooms.newestRoom();
        if (!room)
            return HttpReply::error(404, QStringLiteral("no open room"));
        return HttpReply::json(json{{"roomId", room->toStdString()}});
    }
    if (action == QLatin1String("faults"))
        return HttpReply::json(m_faults.describe());
    // The actions above only read and accept any method. Everything below needs POST, so an
    // unknown action sent with GET gives 405 and not 404.
    if (!isMethod(request, QHttpServerRequest::Method::Post))
        return HttpReply::error(405, QStringLiteral("control changes take POST"));
    if (action == QLatin1String("down")) {
        const QByteArray body = request.body();
        const json rule = json::parse(body.constBegin(), body.constEnd(), nullptr, false);
        // The order of the tests matters: the key must be known to exist and hold an integer
        // before it is read. The upper limit of 3600000 ms is one hour.
        if (rule.is_discarded() || !rule.is_object() || !rule.contains("ms") || !rule["ms"].is_number_integer()
            || rule["ms"].get<int>() <= 0 || rule["ms"].get<int>() > 3600000)
            return HttpReply::error(400, QStringLiteral("want {\"ms\": 1 to 3600000}"));
        // After this reply has gone.
        const int ms = rule["ms"].get<int>();
        QTimer::singleShot(0, this, [this, ms] { goDown(ms); });
        return HttpReply::json(json{{"status", "success"}});
    }
    if (action == QLatin1String("faults/clear")) {
        m_faults.clear();
        return HttpReply::json(json{{"status", "success"}});
    }
    if (action == QLatin1String("fault")) {
        const QByteArray body = request.body();
        const json rule = json::parse(body.constBegin(), body.constEnd(), nullptr, false);
        if (rule.is_discarded() || !rule.is_object() || !rule.contains("path") || !rule["path"].is_string()
            || !rule.contains("mode") || !rule["mode"].is_string()
            || (rule.contains("times") && !rule["times"].is_number_integer()))
            return HttpReply::error(400, QStringLiteral("want {\"path\": text, \"mode\": text, \"times\": integer (optional)}"));
        QString error;
        const int times = rule.contains("times") ? rule["times"].get<int>() : -1;
        // set() can turn the rule down, and its error text becomes the 400 reply. Without "times"
        // it is given -1.
        if (!m_faults.set(QString::fromStdString(rule["path"].get<std::string>()),
                          QString::fromStdString(rule["mode"].get<std::string>()), times, &error))
            return HttpReply::error(400, error);
        return HttpReply::json(json{{"status", "success"}});
    }
    return HttpReply::error(404, QStringLiteral("no control %1").arg(action));
}

void DevHttpServer::write(const QHttpServerRequest &request, QTcpSocket *socket, const HttpReply &reply)
{
    logLine(request, reply.status);
    auto responder = makeResponder(request, socket);
    writeHead(responder, reply);
    // A HEAD reply keeps the Content-Length of the full body but sends none of it.
    responder.writeBody(isMethod(request, QHttpServerRequest::Method::Head) ? QByteArray() : reply.body);
}

void DevHttpServer::writeSlowly(const QHttpServerRequest &request, QTcpSocket *socket, const HttpReply &reply, int pauseMs)
{
    logLine(request, reply.status, " (slow)");
    // Headers at once, then the body in ten pieces with a pause before each.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    writeHead(*responder, reply);
    // Pushes the headers out now, so that the client has them before the first pause.
    socket->flush();
    constexpr int pieces = 10;
    // Rounded up, so the pieces never number more than ten: 95 bytes make nine of 10 and one of 5,
    // while 25 bytes make eight of 3 and one of 1. The minimum of 1 covers an empty body, which
    // ends after one empty piece.
    const qsizetype pieceSize = std::max<qsizetype>(1, (reply.body.size() + pieces - 1) / pieces);
    QPointer<QTcpSocket> guard(socket);
    auto offset = std::make_shared<qsizetype>(0);
    // As a child of the socket the timer is deleted with it, which also frees the responder and
    // the body held by its lambda.
    auto timer = new QTimer(socket);
    timer->setInterval(pauseMs);
    // The body is captured by value because the reply passed in is gone once handleRequest()
    // returns, long before the last piece is sent.
    connect(timer, &QTimer::timeout, timer, [timer, guard, responder, offset, pieceSize, body = reply.body] {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        const QByteArray piece = body.mid(*offset, pieceSize);
        *offset += piece.size();
        responder->writeBody(piece);
        if (*offset >= body.size())
            timer->deleteLater();
    });
    timer->start();
}

void DevHttpServer::goDown(int ms)
{
    std::fprintf(stderr, "devserver: down for %d ms\n", ms);
    m_down = true;
    struct Listener {
        QPointer<QTcpServer> server;
        QHostAddress address;
        quint16 port;
    };
    auto listeners = std::make_shared<std::vector<Listener>>();
    for (QTcpServer *server : servers()) {
        // Address and port are read before close(), which clears them. Keeping the actual port
        // brings the server back on the same one even if the system had chosen it.
        listeners->push_back({server, server->serverAddress(), server->serverPort()});
        server->close();
    }
    QTimer::singleShot(ms, this, [this, listeners] {
        for (const Listener &listener : *listeners) {
            // The guard skips a listener deleted during the pause. A failed listen is only logged,
            // and the other listeners are still tried.
            if (listener.server && !listener.server->listen(listener.address, listener.port))
                std::fprintf(stderr, "devserver: cannot listen again on port %u\n", unsigned(listener.port));
        }
        // Cleared in the same event loop turn that reopens the listeners, so no new connection is
        // served while the flag is still set.
        m_down = false;
        std::fprintf(stderr, "devserver: up again\n");
    });
}

void DevHttpServer::reset(QTcpSocket *socket)
{
    // Linger with a zero timeout makes the close send RST: the client sees "connection reset".
    struct linger option{1, 0};
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &option, sizeof option);
    QPointer<QTcpSocket> guard(socket);
    // The abort waits for the event loop, so the socket is not torn down while handleRequest() and
    // its caller are still working with it. The linger option has to be set before this close to
    // have an effect.
    QTimer::singleShot(0, socket, [guard] {
        if (guard)
            guard->abort();
    });
}

} // namespace quintavel::devserver
