#pragma once

#include "FakeMediaPlayer.h"
#include "quintavel/api/VideoPlayer.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace quintavel::testing {

// A video player that decodes nothing: it records each call as a line ("play <url>",
// "pause", "resume", "stop", "seek <ms>", "volume <0..1>", "muted <0|1>"), follows
// the calls as a real player would (playing, paused, the position after a seek), and
// lets a test send the events of playback.
class FakeVideoPlayer : public FakeMediaPlayer<api::VideoPlayer> {
    Q_OBJECT
public:
    explicit FakeVideoPlayer(QWidget *owner);

    QWidget *view() const override { return m_view; }
    void play(const QUrl &url) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setMuted(bool muted) override;

    double volume() const override { return m_volume; }
    bool isMuted() const override { return m_muted; }

    // True from play() or resume() until pause(), stop() or the player's end: whether
    // the learner would hear the sound now.
    bool sounding() const { return m_state == State::Playing; }

    void sendFailure(const QString &error);

private:
    void setState(State state);

    QPointer<QWidget> m_view;
    double m_volume = 1.0;
    bool m_muted = false;
};

// The video service a test publishes under api::services::kVideoPlayer.
class FakeVideoPlayerFactory : public api::VideoPlayerFactory {
    Q_OBJECT
public:
    using api::VideoPlayerFactory::VideoPlayerFactory;

    api::VideoPlayer *createPlayer(QWidget *owner) override;

    // Every player made, in order; an entry turns null once its owner released it.
    QList<QPointer<FakeVideoPlayer>> players;
    FakeVideoPlayer *last() const { return players.isEmpty() ? nullptr : players.last().data(); }
};

} // namespace quintavel::testing
