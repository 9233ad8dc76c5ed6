/*
 * Passes an address to the opener service found in the environment and reports whether that
 * worked.
 */
#include "services/browser/UrlLauncher.h"

#include "core/DebugLog.h"
#include "core/Environment.h"
#include "quintavel/api/ServiceNames.h"
#include "quintavel/api/UrlOpener.h"

#include <QUrl>

namespace quintavel::services {

bool UrlLauncher::launch(const QString &address)
{
    const QUrl url(address);
    auto *opener = core::Environment::service<api::UrlOpener>(api::services::kUrlOpener);
    // Testing stops at the first failure, so a missing opener is not called and launch() runs only
    // after canLaunch() agrees.
    if (!opener || !url.isValid() || !opener->canLaunch(url) || !opener->launch(url)) {
        core::debugLog(QStringLiteral("Could not launch ") + address);
        return false;
    }
    return true;
}

} // namespace quintavel::services
