#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quintavel::devserver {

// Plays the phone app of a signed-in learner: joins a sign-in room of the server's
// WebSocket service with the learner's id, name and picture. Without a room id it
// asks the server (loopback control) for the newest open room.
class PhoneSimulator {
public:
    struct Options {
        QUrl server;          // http://127.0.0.1:PORT
        QString userId;
        QString userName;
        QString userImage;
        QString roomId;       // empty: the newest open room
        int waitSeconds = 0;  // how long to wait for a room to open
    };

    // Exit status for the command: 0 when the server forwarded the user to the room.
    static int run(const Options &options);

private:
    static std::optional<QString> newestRoom(const QUrl &server, QString *error);
};

} // namespace quintavel::devserver
