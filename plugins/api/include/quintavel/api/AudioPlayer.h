#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace quintavel::api {

// One player of network audio. Every event arrives on the UI thread.
// Times are in milliseconds.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused, Completed };
    Q_ENUM(State)

    using QObject::QObject;

    // Loads `url` and plays it from its beginning.
    virtual void play(const QUrl &url) = 0;
    virtual void pause() = 0;
    // Continues from the paused position (from the start once the audio completed).
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Moves within the loaded audio; ignored while nothing is loaded.
    virtual void seek(qint64 positionMs) = 0;
    // Speed factor, 1.0 = normal; kept across later play() calls.
    virtual void setRate(double rate) = 0;

    virtual State state() const = 0;
    virtual qint64 duration() const = 0;
    virtual qint64 position() const = 0;

signals:
    void stateChanged(quintavel::api::AudioPlayer::State state);
    void completed();
    void durationChanged(qint64 durationMs);
    void positionChanged(qint64 positionMs);
    // The audio could not be loaded or played; the player is stopped.
    void failed(const QString &error);
};

// The audio service in the registry: makes independent players, one per owner
// (the main recording of a test, an answer sheet's clip). The caller owns each player.
class AudioPlayerFactory : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual AudioPlayer *createPlayer(QObject *parent = nullptr) = 0;
};

} // namespace quintavel::api
