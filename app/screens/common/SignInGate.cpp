/*
 * Runs the session check behind a loading dialog and turns its string result into yes or no.
 * Opening a screen builds on that check and adds a guard against repeated presses. Since the
 * context can be destroyed during any wait, it is held weakly and tested again after each one.
 */
#include "screens/common/SignInGate.h"

#include "core/DebugLog.h"
#include "screens/common/CheckUserService.h"
#include "ui/AlertDialog.h"
#include "ui/Navigator.h"

#include <QPointer>

namespace quintavel::screens {

QCoro::Task<bool> SignInGate::pass(QWidget *context, Log log)
{
    QPointer<QWidget> self(context);
    QPointer<ui::AlertDialog> loading = CheckUserService::showLoading(context);
    // "Fail : User Not Login" without a request when no user id of more than 5 characters is stored.
    const QString result = co_await CheckUserService::getUserId();
    if (log == Log::result)
        core::debugLog(result);
    // Comes before the test of the context, so the loading dialog is closed on every outcome.
    if (loading)
        loading->done(0);
    if (!self)
        co_return false;
    if (result.contains(QStringLiteral("Fail"))) {
        co_await CheckUserService::showLoginDialog(self, result);
        co_return false;
    }
    co_return true;
}

QCoro::Task<void> SignInGate::open(QWidget *context, std::function<QWidget *()> screen, Log log)
{
    static const char *const checking = "signInGateChecking";
    if (context->property(checking).toBool())
        co_return;
    // Stored on the widget itself, so the guard is per context: two different buttons can each run
    // a check.
    context->setProperty(checking, true);
    QPointer<QWidget> self(context);
    const bool signedIn = co_await pass(context, log);
    if (!self)
        co_return;
    // Reached only after pass() has ended, so presses are also ignored while its sign-in dialog is
    // open.
    self->setProperty(checking, false);
    if (!signedIn)
        co_return;
    if (auto *navigator = ui::Navigator::of(self))
        navigator->push(screen());
}

} // namespace quintavel::screens
