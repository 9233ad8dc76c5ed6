#pragma once

#include "core/TestPart.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::services {

// Asks the content server whether a stored session is still accepted.
class LoginService {
public:
    // "success" when the server accepts the session and a section (Listening or Reading)
    // is selected; "fail" when the server refuses it or no section is selected;
    // "Fail : Login Time Out Please Login Again / " when the request itself fails
    // (logged as "error " + the error). sessionToken is the stored token as text
    // ("null" when none is stored); testPart is the running test's section.
    static QCoro::Task<QString> verifySession(core::TestPart testPart, QString sessionToken, QString userId);

    inline static const QString kTimeOut = QStringLiteral("Fail : Login Time Out Please Login Again / ");
};

} // namespace quintavel::services
