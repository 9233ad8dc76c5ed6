/*
 * Sorts one room message into ignored, malformed or signIn through a chain of early returns. The
 * result starts as ignored, turns malformed once the text is known to be an object other than the
 * notice, and becomes signIn only after the last check. The user texts are filled in that last
 * step alone, so a caller has to look at kind before using them.
 */
#include "services/login/SignInMessage.h"

#include <nlohmann/json.hpp>

#include <array>

namespace quintavel::services {

SignInMessage SignInMessage::read(const QString &message)
{
    SignInMessage result;
    // The false argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object and so ends as ignored.
    const auto json = nlohmann::json::parse(message.toStdString(), nullptr, false);
    if (!json.is_object())
        return result;
    const auto user = json.find("user");
    if (user != json.end() && user->is_string() && user->get<std::string>() == "user")
        return result; // the server's notice

    result.kind = Kind::malformed;
    if (user == json.end()) {
        result.error = QStringLiteral("Sign-in message: user is missing");
        return result;
    }
    if (!user->is_object()) {
        result.error = QStringLiteral("Sign-in message: user is not an object");
        return result;
    }
    // Taken only when all three texts are present, so a partial message never leaves
    // half a user in the store.
    static const std::array<const char *, 3> members = {"user", "userName", "userImage"};
    std::array<QString, 3> values;
    for (size_t i = 0; i < members.size(); ++i) {
        const auto it = user->find(members[i]);
        if (it == user->end() || !it->is_string()) {
            result.error = QStringLiteral("Sign-in message: %1 is missing or not text").arg(QLatin1String(members[i]));
            return result;
        }
        values[i] = QString::fromStdString(it->get<std::string>());
    }
    result.kind = Kind::signIn;
    result.userId = values[0];
    result.userName = values[1];
    result.userImage = values[2];
    return result;
}

} // namespace quintavel::services
