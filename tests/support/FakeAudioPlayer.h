#pragma once

#include "quintavel/api/AudioPlayer.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace quintavel::testing {

// A player that plays nothing: it records each call as a line ("play <url>", "pause",
// "resume", "stop", "seek <ms>", "rate <factor>") and lets a test send the events a
// real player would.
class FakeAudioPlayer : public api::AudioPlayer {
    Q_OBJECT
public:
    using api::AudioPlayer::AudioPlayer;

    void play(const QUrl &url) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setRate(double rate) override;

    State state() const override { return m_state; }
    qint64 duration() const override { return m_duration; }
    qint64 position() const override { return m_position; }

    QStringList calls;

    // Events as the platform would deliver them.
    void sendState(State state);
    void sendDuration(qint64 ms);
    void sendPosition(qint64 ms);
    void sendCompleted();
    void sendFailure(const QString &error);

private:
    State m_state = State::Stopped;
    qint64 m_duration = 0;
    qint64 m_position = 0;
};

// The audio service a test publishes under api::services::kAudioPlayer.
class FakeAudioPlayerFactory : public api::AudioPlayerFactory {
    Q_OBJECT
public:
    using api::AudioPlayerFactory::AudioPlayerFactory;

    api::AudioPlayer *createPlayer(QObject *parent = nullptr) override;

    // Every player made, in order; an entry turns null once its owner released it.
    QList<QPointer<FakeAudioPlayer>> players;
    FakeAudioPlayer *last() const { return players.isEmpty() ? nullptr : players.last().data(); }
};

} // namespace quintavel::testing
