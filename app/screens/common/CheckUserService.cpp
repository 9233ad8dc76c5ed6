/*
 * Decides whether a stored user may go on, and builds the dialogs that callers show around that
 * decision. The check reads the preferences first and asks the login service only when the stored
 * id passes the local test. Its outcome is a plain string, which the caller inspects and may hand
 * on as the reason in a dialog. No state is kept here between calls.
 */
#include "screens/common/CheckUserService.h"

#include "core/PreferencesStore.h"
#include "core/Settings.h"
#include "screens/login/LoginRequest.h"
#include "services/browser/UrlLauncher.h"
#include "services/login/LoginService.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/Navigator.h"
#include "ui/Spinner.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

bool CheckUserService::isSignedIn(const std::optional<QString> &userId)
{
    // The null test comes first so an absent id is never dereferenced; "12345" fails and "123456"
    // passes.
    return userId && userId->size() > 5;
}

QCoro::Task<QString> CheckUserService::getUserId()
{
    const std::optional<QString> userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    const std::optional<QString> session = co_await core::PreferencesStore::getString(core::PrefKeys::userSession);
    // Also guards the dereference of userId in the request below.
    if (!isSignedIn(userId))
        co_return kNotSignedIn;
    const core::TestPart part = state::testState().testPart;
    // An absent session is sent as the text "null" rather than stopping the check, so the verdict
    // is left to the service.
    co_return co_await services::LoginService::verifySession(part, session.value_or(QStringLiteral("null")), *userId);
}

// The reason is taken by value because the coroutine's frame must own its text after the caller's
// string has gone.
QCoro::Task<void> CheckUserService::showLoginDialog(QWidget *context, QString reason)
{
    // Looked up before the dialog opens and held weakly: the action runs later, when the navigator
    // may already be destroyed, and then it does nothing.
    QPointer<ui::Navigator> navigator = ui::Navigator::of(context);
    auto *dialog = new ui::AlertDialog(
        context, QStringLiteral("ต้องการการลอคอินสู่ระบบ"),
        ui::AlertDialog::contentText(QStringLiteral("เหตุผลคือ ") + reason + QStringLiteral("โปรดติดต่อแอดมิน")),
        false);
    dialog->setObjectName(QStringLiteral("loginDialog"));
    dialog->addAction(QStringLiteral("ลอคอิน"), [navigator] {
        if (navigator)
            navigator->push(new LoginRequest);
    });
    dialog->addAction(QStringLiteral("ปิด"));
    co_await dialog->exec();
}

QCoro::Task<void> CheckUserService::showAccessDenyDialog(QWidget *context, QString reason)
{
    auto *dialog = new ui::AlertDialog(
        context, QStringLiteral("คุณไม่ได้เข้าถึงเนื้อหาได้"),
        ui::AlertDialog::contentText(QStringLiteral("เหตุผลคือ ") + reason + QStringLiteral(" โปรดติดต่อแอดมิน")),
        false);
    dialog->setObjectName(QStringLiteral("accessDenyDialog"));
    // The link is read from the settings at the moment of the press, not when the dialog is built.
    dialog->addAction(QStringLiteral("แชทกับแอดมิน"),
                      [] { services::UrlLauncher::launch(core::Settings::current().chatLinks.accessDialog); });
    dialog->addAction(QStringLiteral("ปิด"));
    co_await dialog->exec();
}

ui::AlertDialog *CheckUserService::showLoading(QWidget *context)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new ui::Spinner(content), 0, Qt::AlignCenter);
    auto *dialog = new ui::AlertDialog(context, QStringLiteral("Loading"), content, false);
    dialog->setObjectName(QStringLiteral("loadingDialog"));
    dialog->setTitleCentered(true);
    dialog->setMaximumPanelWidth(280);
    // Opened without waiting, unlike the dialogs above, so the caller can run its check while the
    // spinner shows.
    dialog->open();
    return dialog;
}

} // namespace quintavel::screens
