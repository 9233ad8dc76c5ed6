/*
 * Keeps the test snapshot under a single preference: save turns the record into JSON text, and
 * read passes that text to readStoredTestCache.
 */
#include "core/SharedPref.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "core/StoredTestCache.h"

namespace quintavel::core {

QCoro::Task<void> SharedPref::save(TestCache cache)
{
    co_await PreferencesStore::setString(PrefKeys::testCache, QString::fromStdString(cache.toJson().dump()));
}

QCoro::Task<std::optional<TestCache>> SharedPref::read()
{
    const std::optional<QString> stored = co_await PreferencesStore::getString(PrefKeys::testCache);
    if (!stored)
        co_return std::nullopt;
    QString error;
    std::optional<TestCache> cache = readStoredTestCache(*stored, &error);
    // A refused text stays in the store, so later reads refuse it again until save or remove
    // changes the key.
    if (!cache)
        debugLog(QStringLiteral("Stored test snapshot ignored: ") + error);
    co_return cache;
}

QCoro::Task<void> SharedPref::remove()
{
    co_await PreferencesStore::remove(PrefKeys::testCache);
}

} // namespace quintavel::core
