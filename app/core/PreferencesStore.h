#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace quintavel::core {

// Keys of the local preferences store.
namespace PrefKeys {
inline const QString userId = QStringLiteral("userId");
inline const QString userName = QStringLiteral("userName");
inline const QString userImage = QStringLiteral("userImage");
inline const QString userSession = QStringLiteral("userSession");
inline const QString testId = QStringLiteral("testId");
inline const QString testCache = QStringLiteral("testCache");
} // namespace PrefKeys

// The persistent key-value store of text values, one per OS user.
// Every key lives in QSettings except the session token, which is a secret: it is kept
// in the OS credential store, or, when none answers, in memory for this run only.
class PreferencesStore {
public:
    static QCoro::Task<std::optional<QString>> getString(QString key);
    static QCoro::Task<void> setString(QString key, QString value);
    static QCoro::Task<void> remove(QString key);

    // Where the plain keys are kept (tests point it at a temporary file).
    static void setStorageFile(const QString &path);
};

} // namespace quintavel::core
