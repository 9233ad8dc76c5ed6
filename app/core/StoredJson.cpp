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
        debugLog(QStringLiteral("error the stored %1 are not a JSON object; they are ignored").arg(what));
        co_return Json::object();
    }
    co_return document;
}

QCoro::Task<void> StoredJson::write(QString key, Json value)
{
    co_await PreferencesStore::setString(key, QString::fromStdString(value.dump()));
}

} // namespace quintavel::core
