#include "core/SharedPref.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"

namespace quintavel::core {

QCoro::Task<void> SharedPref::save(TestCache cache)
{
    co_await PreferencesStore::setString(PrefKeys::testCache, QString::fromStdString(cache.toJson().dump()));
}

QCoro::Task<std::optional<TestCache>> SharedPref::read()
{
    const auto stored = co_await PreferencesStore::getString(PrefKeys::testCache);
    if (!stored)
        co_return std::nullopt;
    try {
        co_return TestCache::fromJson(Json::parse(stored->toStdString()));
    } catch (const std::exception &e) {
        debugLog(QStringLiteral("Ignoring the saved test in progress: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<void> SharedPref::remove()
{
    co_await PreferencesStore::remove(PrefKeys::testCache);
}

} // namespace quintavel::core
