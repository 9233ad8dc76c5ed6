#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

namespace quintavel::ui { class AlertDialog; }

namespace quintavel::screens {

// The session check that actions needing a signed-in learner run, and the dialogs
// those actions show when it fails. A result blocks an action only when it contains
// "Fail" (capital F); "fail" lets it go on.
class CheckUserService {
public:
    inline static const QString kNotSignedIn = QStringLiteral("Fail : User Not Login");

    // Signed in means a stored user id of more than 5 characters.
    static bool isSignedIn(const std::optional<QString> &userId);

    // "Fail : User Not Login" without any request when not signed in; otherwise the
    // server's verdict for the stored session and the running test's section.
    static QCoro::Task<QString> getUserId();

    // The sign-in dialog; "ลอคอิน" opens the not-signed-in screen over the current one.
    // Returns when the dialog closes.
    static QCoro::Task<void> showLoginDialog(QWidget *context, QString reason);
    // The access dialog; "แชทกับแอดมิน" opens the admin chat in the browser.
    static QCoro::Task<void> showAccessDenyDialog(QWidget *context, QString reason);
    // Opens the loading dialog; the caller closes it (done()) once its check returned.
    static ui::AlertDialog *showLoading(QWidget *context);
};

} // namespace quintavel::screens
