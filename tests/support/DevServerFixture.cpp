/*
 * Connects the app under test to a real dev server in two steps. Starting runs the server process
 * and makes the settings file it wrote the current settings; signing in then stores the learner's
 * preferences and opens a session, so the server has to be started first.
 */
#include "DevServerFixture.h"

#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "services/login/SaveUserSession.h"

#include <QCoro/QCoroTask>

namespace quintavel::testing {

::testing::AssertionResult DevServerFixture::start(DevServerProcess &server, const DevServerProcess::Options &options)
{
    if (!server.start(options))
        return ::testing::AssertionFailure() << "the dev server did not start: " << server.errorString().toStdString();
    QString error;
    const auto settings = core::Settings::readFile(server.settingsPath(), error);
    if (!settings)
        return ::testing::AssertionFailure() << "the dev server's settings: " << error.toStdString();
    // Reached only after a successful read, so a failed start leaves the earlier settings in
    // place.
    core::Settings::setCurrent(*settings);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DevServerFixture::signIn(const QString &userId, const QString &userName,
                                                    const QString &userImage)
{
    // Each waitFor blocks until its write is done, so the preferences are stored before the
    // session is requested.
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, userId));
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userName, userName));
    if (!userImage.isEmpty())
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userImage, userImage));
    const QString result = QCoro::waitFor(services::SaveUserSession::saveUserSession());
    // Any text other than "success" becomes the reason in the failure message.
    if (result != QStringLiteral("success"))
        return ::testing::AssertionFailure() << "no session for " << userId.toStdString() << ": "
                                             << result.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace quintavel::testing
