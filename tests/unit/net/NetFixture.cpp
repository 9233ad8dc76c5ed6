/*
 * Gives each network test two local servers, a preferences file in a temporary folder and a record
 * of log lines, and turns the asynchronous store and client calls into blocking ones. SetUp starts
 * the servers before it installs their addresses, and listens last so that its own preference
 * removals leave no lines in the log.
 */
#include "NetFixture.h"

#include "TestSettings.h"
#include "core/PreferencesStore.h"

#include <QCoro/QCoroTask>

namespace quintavel::testing {

void NetFixture::SetUp()
{
    content = std::make_unique<ScriptedHttpServer>();
    web = std::make_unique<ScriptedHttpServer>();
    TestSettings::install(content->address(), web->address());
    core::PreferencesStore::setStorageFile(m_folder.filePath(QStringLiteral("prefs.ini")));
    for (const QString &key : {core::PrefKeys::userId, core::PrefKeys::userName, core::PrefKeys::userImage,
                               core::PrefKeys::userSession, core::PrefKeys::testId})
        removePreference(key);
    m_listen.emplace([this](const QString &line) { log << line; });
}

void NetFixture::TearDown()
{
    m_listen.reset();
    // The limit is static, so a short one set by a test would otherwise carry over to the next.
    services::HttpJsonClient::setSilenceLimit(std::chrono::seconds(30));
}

void NetFixture::setPreference(const QString &key, const QString &value)
{
    QCoro::waitFor(core::PreferencesStore::setString(key, value));
}

void NetFixture::removePreference(const QString &key)
{
    QCoro::waitFor(core::PreferencesStore::remove(key));
}

services::HttpResponse NetFixture::post(services::Endpoint endpoint, core::Json arguments, const QString &suffix)
{
    std::optional<services::HttpResponse> response;
    // waitFor blocks until the coroutine ends, which keeps the captured references and the
    // temporary lambda alive throughout and leaves response filled for the move below.
    QCoro::waitFor([&]() -> QCoro::Task<void> {
        response = co_await services::HttpJsonClient::post(endpoint, std::move(arguments), suffix);
    }());
    return std::move(*response);
}

} // namespace quintavel::testing
