#include "services/login/SaveUserSession.h"

#include "core/PreferencesStore.h"
#include "services/http/HttpJsonClient.h"

namespace quintavel::services {

namespace {

// The token from the reply's first element; marks the call failed (and logs) otherwise.
std::optional<QString> sessionToken(HttpResponse &response)
{
    const auto list = response.array();
    if (!list)
        return std::nullopt;
    if (list->empty() || !(*list)[0].is_object()) {
        response.fail(QStringLiteral("The sign-in reply holds no session"));
        return std::nullopt;
    }
    const auto token = (*list)[0].find("sessionToken");
    if (token == (*list)[0].end() || !token->is_string()) {
        response.fail(QStringLiteral("The sign-in reply holds no sessionToken text"));
        return std::nullopt;
    }
    return QString::fromStdString(token->get<std::string>());
}

} // namespace

QCoro::Task<QString> SaveUserSession::saveUserSession()
{
    // The request reads userId (as text) and userName from the store itself.
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::login);
    std::optional<QString> token;
    if (!response.failed())
        token = sessionToken(response);
    if (token) {
        co_await core::PreferencesStore::setString(core::PrefKeys::userSession, *token);
        co_return QStringLiteral("success");
    }
    // A failed sign-in leaves no user behind; an earlier session token stays.
    co_await core::PreferencesStore::remove(core::PrefKeys::userId);
    co_await core::PreferencesStore::remove(core::PrefKeys::userName);
    co_await core::PreferencesStore::remove(core::PrefKeys::userImage);
    co_return QStringLiteral("fail");
}

} // namespace quintavel::services
