#include "core/StoredJson.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"

namespace quintavel::core {

QCoro::Task<Json> StoredJson::readObject(QString key, QString what)
{
    const auto stored = co_await PreferencesStore::getString(key);
    if (!stored || stored->isEmpty())
        co_return Json::object();
    const QByteArray bytes = stored->toUtf8();
    Json document = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        // Kept aside before anything is written over it: the next write of this key
        // replaces the text, and it may hold what a learner cannot afford to lose.
        const QString aside = co_await setAside(key, *stored);
        debugLog(QStringLiteral("error the stored %1 are not a JSON object; they are ignored and kept as %2")
                     .arg(what, aside));
        co_return Json::object();
    }
    co_return document;
}

QCoro::Task<QString> StoredJson::setAside(QString key, QString text)
{
    // The first free key of "<key>.unreadable", "<key>.unreadable.2", ...; an earlier copy
    // is never replaced, and the same text is not kept twice.
    for (int copy = 1;; ++copy) {
        const QString aside = key + QStringLiteral(".unreadable") + (copy > 1 ? QStringLiteral(".%1").arg(copy) : QString());
        const auto kept = co_await PreferencesStore::getString(aside);
        if (kept && *kept == text)
            co_return aside;
        if (!kept) {
            co_await PreferencesStore::setString(aside, text);
            co_return aside;
        }
    }
}

QCoro::Task<void> StoredJson::write(QString key, Json value)
{
    co_await PreferencesStore::setString(key, QString::fromStdString(value.dump()));
}

} // namespace quintavel::core
