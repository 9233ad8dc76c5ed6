/*
 * Checks a session by posting the caller's id and token, which take the place of the stored
 * preferences, and reduces the reply to one of three texts.
 */
#include "services/login/LoginService.h"

#include "services/http/HttpJsonClient.h"

namespace quintavel::services {

QCoro::Task<QString> LoginService::verifySession(core::TestPart testPart, QString sessionToken, QString userId)
{
    core::Json arguments = core::Json::object();
    arguments["id"] = userId.toStdString();
    arguments["session"] = sessionToken.toStdString();
    HttpResponse response = co_await HttpJsonClient::post(Endpoint::verifySession, std::move(arguments));
    const std::optional<QString> status = response.failed() ? std::nullopt : response.statusText();
    if (!status)
        co_return kTimeOut;
    // The match is case-sensitive and finds "Fail" anywhere in the status.
    if (status->contains(QLatin1String("Fail")))
        co_return QStringLiteral("fail");
    // The section is looked at only after the server has accepted, so a failed request is reported
    // as kTimeOut even when no section is chosen.
    const bool sectionChosen = testPart == core::TestPart::listening || testPart == core::TestPart::reading;
    co_return sectionChosen ? QStringLiteral("success") : QStringLiteral("fail");
}

} // namespace quintavel::services
