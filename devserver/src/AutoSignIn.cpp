/*
 * Signs one fixed learner into every room the room service announces. The roomCreated signal
 * starts a one-shot timer, and when it fires the learner's record is handed to the room service
 * and the returned status is logged to stderr.
 */
#include "AutoSignIn.h"

#include "RoomService.h"

#include <QTimer>

#include <cstdio>

namespace quintavel::devserver {

AutoSignIn::AutoSignIn(RoomService &rooms, Learner learner, int pauseMs, QObject *parent)
    : QObject(parent), m_rooms(rooms), m_learner(std::move(learner)), m_pauseMs(pauseMs)
{
    connect(&m_rooms, &RoomService::roomCreated, this, [this](const QString &roomId) {
        // The id is captured by value because the signal's argument may be gone by the time the
        // timer fires. With this object as context, destroying it cancels a pending join.
        QTimer::singleShot(m_pauseMs, this, [this, roomId] { joinRoom(roomId); });
    });
}

void AutoSignIn::joinRoom(const QString &roomId)
{
    const nlohmann::ordered_json user{{"user", m_learner.userId.toStdString()},
                                      {"userName", m_learner.userName.toStdString()},
                                      {"userImage", m_learner.userImage.toStdString()}};
    // A room given up in the pause (Back, a renewal) is simply not found.
    const QString status = m_rooms.join(roomId, user);
    std::fprintf(stderr, "auto sign-in: %s into room %s: %s\n", m_learner.userId.toUtf8().constData(),
                 roomId.left(12).toUtf8().constData(), status.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace quintavel::devserver
