/*
 * Registers the two sign-in routes: one stores a session for a user id and hands back its token,
 * the other tells whether an id and token still form a live session. Both handlers hold the
 * context by reference, so it must outlive the router's use of them.
 */
#include "SessionEndpoints.h"

namespace quintavel::devserver {

using json = nlohmann::ordered_json;

void SessionEndpoints::registerOn(EndpointRouter &router, ServerContext &context)
{
    router.add(QStringLiteral("/v2/login"), RequestForm().text("id").textOrNull("displayName"), [&context](const json &request) {
        const QString userId = member(request, "id");
        // The app sends the text null when it has no user id: there is nobody to sign in.
        if (userId == QLatin1String("null"))
            return HttpReply::error(400, QStringLiteral("request.id names no user"));
        const QString token = context.store.createSession(userId, member(request, "displayName"), context.sessionLifetimeMs,
                                                         context.fixedSessionToken);
        // An empty token is how a failed store shows here, so it is caught before the success
        // reply.
        if (token.isEmpty())
            return HttpReply::error(500, QStringLiteral("the session could not be stored"));
        return HttpReply::json(json::array({json{{"sessionToken", token.toStdString()}}}));
    });

    router.add(QStringLiteral("/v2/admin/get-user-custom"), RequestForm().text("id").text("session"),
               [&context](const json &request) {
                   // A session that is not live gets an ordinary JSON reply with a failure status,
                   // not an HTTP error.
                   const bool live = context.store.isLiveSession(member(request, "id"), member(request, "session"));
                   return HttpReply::json(live ? statusObject("success") : statusObject("Fail : Session Not Valid"));
               });
}

} // namespace quintavel::devserver
