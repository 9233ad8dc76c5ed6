/*
 * Builds a user record from three separate preference reads; a key without a stored value leaves
 * its field empty.
 */
#include "core/UserModel.h"

#include "core/PreferencesStore.h"

namespace quintavel::core {

QCoro::Task<UserModel> UserModel::loadFromPreferences()
{
    UserModel user;
    user.userId = co_await PreferencesStore::getString(PrefKeys::userId);
    user.userName = co_await PreferencesStore::getString(PrefKeys::userName);
    user.userImage = co_await PreferencesStore::getString(PrefKeys::userImage);
    co_return user;
}

QString UserModel::toString() const
{
    // A stored text "null" prints the same as a missing value, so the output cannot be read back
    // reliably.
    auto text = [](const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); };
    return QStringLiteral("UserId: ") + text(userId) + QStringLiteral(", UserName: ") + text(userName) +
           QStringLiteral(", UserImage: ") + text(userImage);
}

} // namespace quintavel::core
