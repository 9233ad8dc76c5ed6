#pragma once

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace quintavel::screens {

// The check an action runs before it needs the signed-in learner: the loading dialog
// while the stored user and session are checked, closed before anything else shows;
// then, when the result holds "Fail", the sign-in dialog with the result as its reason.
// True when the action may go on ("fail" in small letters lets it go on).
class SignInGate {
public:
    enum class Log { quiet, result };
    // `Log::result` prints the check's result to the debug log.
    static QCoro::Task<bool> pass(QWidget *context, Log log = Log::quiet);
    // The check, then, when it lets the learner on, `screen()` pushed on the navigator of
    // `context`. A second press on `context` while its check runs does nothing.
    static QCoro::Task<void> open(QWidget *context, std::function<QWidget *()> screen, Log log = Log::quiet);
};

} // namespace quintavel::screens
