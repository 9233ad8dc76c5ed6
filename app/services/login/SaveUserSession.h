#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::services {

// Asks the content server for a session for the user that sign-in just stored.
class SaveUserSession {
public:
    // "success" with the token stored under userSession; "fail" after logging the error
    // and removing userId, userName and userImage (an earlier userSession stays).
    static QCoro::Task<QString> saveUserSession();
};

} // namespace quintavel::services
