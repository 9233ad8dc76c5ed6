#pragma once

#include "EndpointRouter.h"
#include "FaultInjector.h"
#include "MediaFiles.h"
#include "RoomService.h"

#include <QAbstractHttpServer>

namespace quintavel::devserver {

// Dispatches every HTTP request on the socket level, which the fault modes need:
// "/__control/..." (loopback callers only), then any fault set for the path, then
// "/media/..." static files and the POST endpoints. WebSocket upgrades go to the rooms.
// "/__control/down" takes the whole server down for a while: it stops listening (new
// connections are refused) and drops every request on a connection already open.
class DevHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    DevHttpServer(EndpointRouter &router, FaultInjector &faults, MediaFiles &media, RoomService &rooms,
                  QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    HttpReply control(const QHttpServerRequest &request);
    HttpReply normalReply(const QHttpServerRequest &request);
    void write(const QHttpServerRequest &request, QTcpSocket *socket, const HttpReply &reply);
    void writeSlowly(const QHttpServerRequest &request, QTcpSocket *socket, const HttpReply &reply, int pauseMs);
    static void reset(QTcpSocket *socket);
    void goDown(int ms);

    EndpointRouter &m_router;
    FaultInjector &m_faults;
    MediaFiles &m_media;
    RoomService &m_rooms;
    bool m_down = false;
};

} // namespace quintavel::devserver
