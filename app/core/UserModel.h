#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace quintavel::core {

// The signed-in user as the preferences store holds it. Absent keys are absent fields.
class UserModel {
public:
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<QString> userImage;

    // Reads userId, userName and userImage; never fails on missing keys.
    static QCoro::Task<UserModel> loadFromPreferences();

    // "UserId: <id>, UserName: <name>, UserImage: <image>"; an absent value prints as null.
    QString toString() const;

    bool operator==(const UserModel &) const = default;
};

} // namespace quintavel::core
