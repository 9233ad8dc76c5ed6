#pragma once

#include <QObject>
#include <QString>

namespace quintavel::devserver {

class RoomService;

// The phone of the demo learner, inside the server: whenever a desktop opens a sign-in
// room it joins that room with the learner, after a short pause so the code can be
// seen, exactly as a phone that scanned the code would. For the one-command demo run.
class AutoSignIn : public QObject {
    Q_OBJECT
public:
    struct Learner {
        QString userId;
        QString userName;
        QString userImage;
    };

    AutoSignIn(RoomService &rooms, Learner learner, int pauseMs, QObject *parent = nullptr);

private:
    void joinRoom(const QString &roomId);

    RoomService &m_rooms;
    Learner m_learner;
    int m_pauseMs;
};

} // namespace quintavel::devserver
