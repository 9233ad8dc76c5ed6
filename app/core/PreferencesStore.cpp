/*
 * Routes a key to one of two places: the session token to the credential store, with process
 * memory as fallback, and the others to the preferences file. Plain keys are read from disk on
 * each call, and a change rewrites the file. Calls to the credential store go through an
 * AwaitableCallback, since the answer may come during the call or later.
 */
#include "core/PreferencesStore.h"

#include "core/AwaitableCallback.h"
#include "core/DebugLog.h"
#include "core/Environment.h"
#include "quintavel/api/SecretStore.h"
#include "quintavel/api/ServiceNames.h"

#include <QCoro/QCoroSignal>
#include "core/PreferencesFile.h"

#include <QHash>
#include <QStandardPaths>
#include <memory>

namespace quintavel::core {

namespace {

QString g_storageFile;

// Every key but the session token lives in one preferences file, replaced atomically on
// each write (PreferencesFile).
PreferencesFile plainFile()
{
    // An empty override means the default location, so setStorageFile with an empty path restores
    // it.
    if (!g_storageFile.isEmpty())
        return PreferencesFile(g_storageFile);
    return PreferencesFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Quintavel/preferences.json"));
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
    // The flag is never reset, so repeated failures log one line per run.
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
        // Memory comes first because a value sits there only after the credential store failed to
        // take it; the store may still hold an older one.
        if (memorySecrets().contains(key))
            co_return memorySecrets().value(key);
        if (auto *store = secretStore()) {
            auto call = std::make_unique<AwaitableCallback>();
            AwaitableCallback *raw = call.get();
            store->read(key, [raw](bool ok, std::optional<QString> v) { raw->finish(ok, std::move(v)); });
            // If the service answered inside read(), done has already been emitted, and awaiting
            // it now would never resume.
            if (!raw->answered)
                co_await qCoro(raw, &AwaitableCallback::done);
            if (raw->ok)
                co_return raw->value;
        }
        co_return std::nullopt;
    }
    const PreferencesFile::Values values = plainFile().read();
    const auto found = values.constFind(key);
    if (found == values.constEnd())
        co_return std::nullopt;
    co_return *found;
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
            // Once the store holds the new value, a leftover copy in memory would hide it from
            // getString.
            memorySecrets().remove(key);
        } else {
            warnNotKept();
            memorySecrets().insert(key, value);
        }
        co_return;
    }
    const PreferencesFile file = plainFile();
    // A write replaces the whole file, so the other keys must be read first and carried over.
    PreferencesFile::Values values = file.read();
    values.insert(key, value);
    file.write(values);
}

QCoro::Task<void> PreferencesStore::remove(QString key)
{
    if (isSecret(key)) {
        // Dropped before the wait, so getString stops returning this copy even if the credential
        // store never answers.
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
    const PreferencesFile file = plainFile();
    PreferencesFile::Values values = file.read();
    // An absent key removes nothing and so causes no write.
    if (values.remove(key) > 0)
        file.write(values);
}

} // namespace quintavel::core

