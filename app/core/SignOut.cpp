/*
 * Deletes the four user preferences through separate awaited store calls, so stopping between them
 * leaves the later keys stored.
 */
#include "core/SignOut.h"

#include "core/PreferencesStore.h"

namespace quintavel::core {

QCoro::Task<void> SignOut::removeUserKeys()
{
    co_await PreferencesStore::remove(PrefKeys::userId);
    co_await PreferencesStore::remove(PrefKeys::userName);
    co_await PreferencesStore::remove(PrefKeys::userImage);
    co_await PreferencesStore::remove(PrefKeys::userSession);
}

} // namespace quintavel::core
