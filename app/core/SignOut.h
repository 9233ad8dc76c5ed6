#pragma once

#include <QCoro/QCoroTask>

namespace quintavel::core {

// The store's side of signing out: removes userId, userName, userImage and userSession,
// in this order, each removal finished before the next. testId and testCache stay.
// The caller then replaces the screens by a new tab bar page.
class SignOut {
public:
    static QCoro::Task<void> removeUserKeys();
};

} // namespace quintavel::core
