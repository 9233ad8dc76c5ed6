#pragma once

#include "AutoSignIn.h"
#include "ContentLibrary.h"
#include "DevHttpServer.h"
#include "DevServerSettings.h"
#include "EndpointRouter.h"
#include "FaultInjector.h"
#include "MediaFiles.h"
#include "RecordStore.h"
#include "RoomService.h"
#include "ServerContext.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace quintavel::devserver {

// The whole local server: content server and web site API endpoints, sign-in rooms,
// media files and fault injection on one loopback port.
class DevServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        quint16 port = 0;
        QString dataDir;
        QString settingsPath;
        QString contentDir;
        QString mediaDir;
        QStringList faults;            // "PATH=MODE"
        qint64 sessionLifetimeMs = 7LL * 24 * 3600 * 1000;
        bool autoSignIn = false;       // the demo learner joins every room a desktop opens
        int autoSignInPauseMs = 1500;  // after this pause, so the code is seen first
        QString fixedSessionToken;     // empty: a fresh random token per sign-in
    };

    explicit DevServer(QObject *parent = nullptr);
    ~DevServer() override;

    bool start(const Options &options, QString *error);
    quint16 port() const { return m_port; }
    const EndpointRouter &router() const { return m_router; }

private:
    quint16 m_port = 0;
    std::optional<DevServerSettings> m_settings;
    RecordStore m_store;
    ContentLibrary m_content;
    EndpointRouter m_router;
    FaultInjector m_faults;
    std::unique_ptr<ServerContext> m_context;
    std::unique_ptr<MediaFiles> m_media;
    RoomService m_rooms;
    std::unique_ptr<DevHttpServer> m_http;
    std::unique_ptr<AutoSignIn> m_autoSignIn;
};

} // namespace quintavel::devserver
