#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QWidget;

namespace quintavel::api {

// One player of a network video stream with sound. It draws the picture in its view,
// fitted inside the view with its aspect ratio kept; the controls around it are the
// caller's. Every event arrives on the UI thread. Times are in milliseconds.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused, Completed };
    Q_ENUM(State)

    using QObject::QObject;

    // The picture. Owned by the player's owner like the player: the factory gives it
    // the parent widget it was asked for.
    virtual QWidget *view() const = 0;

    // Loads `url` and plays it from its beginning.
    virtual void play(const QUrl &url) = 0;
    virtual void pause() = 0;
    // Continues from the paused position (from the start once the video completed).
    virtual void resume() = 0;
    // Stops playback and the sound at once.
    virtual void stop() = 0;
    // Moves within the loaded video; ignored while nothing is loaded.
    virtual void seek(qint64 positionMs) = 0;
    // 0.0 to 1.0.
    virtual void setVolume(double volume) = 0;
    virtual void setMuted(bool muted) = 0;

    virtual State state() const = 0;
    virtual qint64 duration() const = 0;
    virtual qint64 position() const = 0;
    virtual double volume() const = 0;
    virtual bool isMuted() const = 0;

signals:
    void stateChanged(quintavel::api::VideoPlayer::State state);
    void completed();
    void durationChanged(qint64 durationMs);
    void positionChanged(qint64 positionMs);
    void volumeChanged(double volume);
    void mutedChanged(bool muted);
    // A new picture was drawn (the first one tells that the stream decodes).
    void frameShown();
    // The video could not be loaded or played; the player is stopped.
    void failed(const QString &error);
};

// The video service in the registry: makes independent players, one per owner (a
// lesson screen). The player and its view are children of `owner`.
class VideoPlayerFactory : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual VideoPlayer *createPlayer(QWidget *owner) = 0;
};

} // namespace quintavel::api
