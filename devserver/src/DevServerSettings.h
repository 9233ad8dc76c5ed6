#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quintavel::devserver {

// The five payload keys, one per kind of encrypted content.
struct PayloadKeys {
    QByteArray testTitle;
    QByteArray listening;
    QByteArray reading;
    QByteArray quizTitle;
    QByteArray finishedQuiz;
};

// What the server needs from the deployment settings file that it shares with the app:
// the payload keys (so the app can decrypt) and the test link base (so the links it
// builds are the ones the app cuts the test id from).
class DevServerSettings {
public:
    static std::optional<DevServerSettings> load(const QString &path, QString *error);

    PayloadKeys keys;
    QString testLinkBase;
};

} // namespace quintavel::devserver
