/*
 * Brings the local server up in one call. start() reads settings, fault rules and the record
 * store, opens the socket, loads the content, and then registers the endpoints, stopping with
 * false at the first step that fails. The router, fault rules, media files and rooms are shared
 * with the HTTP side, while the endpoint groups share one context.
 */
#include "DevServer.h"

#include "AnswerRecordEndpoints.h"
#include "CourseEndpoints.h"
#include "FavouriteEndpoints.h"
#include "SessionEndpoints.h"
#include "TestContentEndpoints.h"
#include "VocabEndpoints.h"

#include <QDir>
#include <QHostAddress>

namespace quintavel::devserver {

DevServer::DevServer(QObject *parent) : QObject(parent) {}

DevServer::~DevServer() = default;

bool DevServer::start(const Options &options, QString *error)
{
    m_settings = DevServerSettings::load(options.settingsPath, error);
    if (!m_settings)
        return false;
    for (const QString &fault : options.faults) {
        if (!m_faults.setFromArgument(fault, error))
            return false;
    }
    if (!m_store.open(options.dataDir, error))
        return false;

    m_media = std::make_unique<MediaFiles>(options.mediaDir);
    m_http = std::make_unique<DevHttpServer>(m_router, m_faults, *m_media, m_rooms);
    // Loopback only: the server holds learners' records and has control endpoints.
    m_port = m_http->listen(QHostAddress::LocalHost, options.port);
    // listen() reports failure as port 0. Everything below builds addresses from m_port, the port
    // in use, not from the one asked for.
    if (m_port == 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1 port %1").arg(options.port);
        return false;
    }
    // Media addresses in the content point at this very server, so content is read once the port is known.
    const ContentLibrary::Addresses addresses{QStringLiteral("http://127.0.0.1:%1/media").arg(m_port), m_settings->testLinkBase};
    // Without a content folder the load is skipped and the library stays as constructed.
    if (!options.contentDir.isEmpty() && !m_content.load(options.contentDir, addresses, error))
        return false;

    // Handlers may keep references reached through this context, as the favourite ones do with its
    // store, so it is a member and not a local.
    m_context = std::make_unique<ServerContext>(ServerContext{m_store, m_content, m_settings->keys, options.sessionLifetimeMs,
                                                                  options.fixedSessionToken});
    SessionEndpoints::registerOn(m_router, *m_context);
    TestContentEndpoints::registerOn(m_router, *m_context);
    AnswerRecordEndpoints::registerOn(m_router, *m_context);
    FavouriteEndpoints::registerOn(m_router, *m_context);
    VocabEndpoints::registerOn(m_router, *m_context);
    CourseEndpoints::registerOn(m_router, *m_context);
    if (options.autoSignIn) {
        // The avatar address needs the port too, so this cannot move above the listen step.
        const AutoSignIn::Learner demo{QStringLiteral("demo-learner-001"), QStringLiteral("Demo Learner"),
                                       QStringLiteral("http://127.0.0.1:%1/media/avatar/demo-learner.png").arg(m_port)};
        m_autoSignIn = std::make_unique<AutoSignIn>(m_rooms, demo, options.autoSignInPauseMs);
    }
    return true;
}

} // namespace quintavel::devserver
