#pragma once

#include "quintavel/api/AudioPlayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace quintavel::plugins {

// Plays network audio through QtMultimedia to the default output device.
class QtAudioPlayer : public api::AudioPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    void play(const QUrl &url) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setRate(double rate) override;

    State state() const override { return m_state; }
    qint64 duration() const override;
    qint64 position() const override;

private:
    void setState(State state);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    State m_state = State::Stopped;
    double m_rate = 1.0;
};

class QtAudioPlayerFactory : public api::AudioPlayerFactory {
    Q_OBJECT
public:
    using api::AudioPlayerFactory::AudioPlayerFactory;
    api::AudioPlayer *createPlayer(QObject *parent = nullptr) override { return new QtAudioPlayer(parent); }
};

} // namespace quintavel::plugins
