#include "core/PreferencesStore.h"

#include "core/AwaitableCallback.h"
#include "core/DebugLog.h"
#include "core/Environment.h"
#include "quintavel/api/SecretStore.h"
#include "quintavel/api/ServiceNames.h"

#include <QCoro/QCoroSignal>
#include <QHash>
#include <QSettings>
#include <memory>

namespace quintavel::core {

namespace {

QString g_storageFile;

std::unique_ptr<QSettings> openSettings()
{
    if (!g_storageFile.isEmpty())
        return std::make_unique<QSettings>(g_storageFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Quintavel"), QStringLiteral("quintavel"));
}

bool isSecret(const QString &key) { return key == PrefKeys::userSession; }

// Secrets kept for this run only when the credential store does not answer.
QHash<QString, QString> &memorySecrets()
{
    static QHash<QString, QString> secrets;
    return secrets;
}

bool g_warnedNoSecretStore = false;

void warnNotKept()
{
    if (!g_warnedNoSecretStore) {
        g_warnedNoSecretStore = true;
        debugLog(QStringLiteral("No credential store answered: the session will not be kept after this run"));
    }
}

api::SecretStore *secretStore()
{
    return Environment::service<api::SecretStore>(api::services::kSecretStore);
}

} // namespace

void PreferencesStore::setStorageFile(const QString &path)
{
    g_storageFile = path;
}

QCoro::Task<std::optional<QString>> PreferencesStore::getString(QString key)
{
    if (isSecret(key)) {
        if (memorySecrets().contains(key))
            co_return memorySecrets().value(key);
        if (auto *store = secretStore()) {
            auto call = std::make_unique<AwaitableCallback>();
            AwaitableCallback *raw = call.get();
            store->read(key, [raw](bool ok, std::optional<QString> v) { raw->finish(ok, std::move(v)); });
            if (!raw->answered)
                co_await qCoro(raw, &AwaitableCallback::done);
            if (raw->ok)
                co_return raw->value;
        }
        co_return std::nullopt;
    }
    auto settings = openSettings();
    const QVariant value = settings->value(key);
    if (!value.isValid())
        co_return std::nullopt;
    co_return value.toString();
}

QCoro::Task<void> PreferencesStore::setString(QString key, QString value)
{
    if (isSecret(key)) {
        bool kept = false;
        if (auto *store = secretStore()) {
            auto call = std::make_unique<AwaitableCallback>();
            AwaitableCallback *raw = call.get();
            store->write(key, value, [raw](bool ok) { raw->finish(ok); });
            if (!raw->answered)
                co_await qCoro(raw, &AwaitableCallback::done);
            kept = raw->ok;
        }
        if (kept) {
            memorySecrets().remove(key);
        } else {
            warnNotKept();
            memorySecrets().insert(key, value);
        }
        co_return;
    }
    auto settings = openSettings();
    settings->setValue(key, value);
    settings->sync();
}

QCoro::Task<void> PreferencesStore::remove(QString key)
{
    if (isSecret(key)) {
        memorySecrets().remove(key);
        if (auto *store = secretStore()) {
            auto call = std::make_unique<AwaitableCallback>();
            AwaitableCallback *raw = call.get();
            store->remove(key, [raw](bool ok) { raw->finish(ok); });
            if (!raw->answered)
                co_await qCoro(raw, &AwaitableCallback::done);
        }
        co_return;
    }
    auto settings = openSettings();
    settings->remove(key);
    settings->sync();
}

} // namespace quintavel::core

