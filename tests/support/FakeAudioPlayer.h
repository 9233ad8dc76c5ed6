#pragma once

#include "FakeMediaPlayer.h"
#include "quintavel/api/AudioPlayer.h"

#include <QList>
#include <QPointer>

namespace quintavel::testing {

// A player that plays nothing: it records each call as a line ("play <url>", "pause",
// "resume", "stop", "seek <ms>", "rate <factor>") and lets a test send the events a
// real player would.
class FakeAudioPlayer : public FakeMediaPlayer<api::AudioPlayer> {
    Q_OBJECT
public:
    using FakeMediaPlayer<api::AudioPlayer>::FakeMediaPlayer;

    void play(const QUrl &url) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setRate(double rate) override;

    // Events as the platform would deliver them (also sendDuration and sendPosition).
    void sendState(State state);
    void sendCompleted();
    void sendFailure(const QString &error);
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
