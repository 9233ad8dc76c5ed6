// The whole QR sign-in against the real dev server: the learner opens the sign-in page,
// a phone scans the code on screen and joins its room, the desktop stores the user,
// gets a session and lands on Home.
#include "AppState.h"
#include "Eventually.h"
#include "DevServerFixture.h"
#include "FakeSecretStore.h"
#include "LoginWindow.h"
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "screens/common/CheckUserService.h"
#include "screens/login/DesktopLogin.h"
#include "screens/login/LoginPage.h"
#include "screens/login/LoginRequest.h"
#include "screens/login/QrCodeView.h"
#include "screens/tab_bar/TabBarPage.h"
#include "services/login/QR.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using namespace quintavel::testing;

namespace {

// Reads the code the way a phone camera would: the view over white paper, through zbarimg.
QString scanCode(screens::QrCodeView *view, const QTemporaryDir &dir)
{
    QImage paper(view->size(), QImage::Format_ARGB32);
    paper.fill(Qt::white);
    view->render(&paper);
    const QString file = dir.filePath(QStringLiteral("screen-code.png"));
    paper.save(file);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(SignInWithDevServerTest, PhoneScansTheCodeAndTheLearnerLandsOnHomeSignedIn)
{
    DevServerProcess server;
    ASSERT_TRUE(DevServerFixture::start(server));

    QTemporaryDir dir;
    const QString preferencesFile = dir.filePath(QStringLiteral("preferences.ini"));
    core::PreferencesStore::setStorageFile(preferencesFile);
    FakeSecretStore credentials;
    TestEnvironment::services().publish(QString::fromLatin1(api::services::kSecretStore), &credentials);

    LoginWindow window;
    auto *request = window.push(new screens::LoginRequest);
    QTest::mouseClick(visibleButton(request, QStringLiteral("เข้าสู่ระบบ")), Qt::LeftButton);
    auto *page = qobject_cast<screens::LoginPage *>(window.navigator->top());
    ASSERT_NE(page, nullptr);
    auto *view = page->findChild<screens::QrCodeView *>();
    ASSERT_NE(view, nullptr);

    const QString scanned = scanCode(view, dir);
    const auto qr = services::QR::fromJsonText(scanned);
    ASSERT_TRUE(qr.has_value()) << scanned.toStdString();
    EXPECT_EVENTUALLY_EQ_WITHIN(server.newestRoom(), qr->qrcode, 10000);

    ASSERT_EQ(server.signInWithPhone(QStringLiteral("U-e2e-123456"), QStringLiteral("สมหญิง"),
                                     QStringLiteral("http://127.0.0.1/p.png"), qr->qrcode),
              0);
    EXPECT_EVENTUALLY_WITHIN(window.navigator->depth() == 1
                                 && qobject_cast<screens::TabBarPage *>(window.navigator->top()),
                             10000);

    EXPECT_EQ(storedPreference(core::PrefKeys::userId), QStringLiteral("U-e2e-123456"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userName), QStringLiteral("สมหญิง"));
    EXPECT_EQ(storedPreference(core::PrefKeys::userImage), QStringLiteral("http://127.0.0.1/p.png"));
    // The session token sits in the credential store and never in the preferences file.
    const QString token = credentials.values.value(core::PrefKeys::userSession);
    ASSERT_FALSE(token.isEmpty());
    QFile file(preferencesFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    EXPECT_TRUE(plain.contains("U-e2e-123456"));
    EXPECT_FALSE(plain.contains(token.toUtf8()));
    EXPECT_FALSE(plain.contains("userSession"));

    // The room was given up, and the server accepts the new session.
    EXPECT_EVENTUALLY_EQ_WITHIN(server.newestRoom(), QString(), 10000);
    state::Providers::get<state::TestAndQuizProvider>().testPart = core::TestPart::reading;
    EXPECT_EQ(QCoro::waitFor(screens::CheckUserService::getUserId()), QStringLiteral("success"));
}

} // namespace
