#pragma once

#include <QString>

namespace quintavel::services {

// A message from the sign-in room. Only a JSON object whose `user` is an object with
// the texts `user`, `userName` and `userImage` signs a learner in; an object whose
// `user` is the text "user" (the server's notice) and any text that is not a JSON object
// are ignored; anything else (an object without `user` too) is malformed.
struct SignInMessage {
    enum class Kind { ignored, signIn, malformed };

    Kind kind = Kind::ignored;
    QString userId;
    QString userName;
    QString userImage;
    QString error; // for a malformed message: what is wrong, without its values

    static SignInMessage read(const QString &message);
};

} // namespace quintavel::services
