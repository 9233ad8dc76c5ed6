/*
 * An audio player that adds a playback rate to the shared player, and the factory that makes a new
 * one per call.
 */
#pragma once

#include "QtMediaPlayer.h"
#include "quintavel/api/AudioPlayer.h"

namespace quintavel::plugins {

// Plays network audio through QtMultimedia to the default output device.
class QtAudioPlayer : public QtMediaPlayer<api::AudioPlayer> {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);

    void play(const QUrl &url) override;
    void seek(qint64 positionMs) override;
    void setRate(double rate) override;

private:
    // Last accepted rate, above zero; kept so that play() can apply it to each new source.
    double m_rate = 1.0;
};

class QtAudioPlayerFactory : public api::AudioPlayerFactory {
    Q_OBJECT
public:
    using api::AudioPlayerFactory::AudioPlayerFactory;
    api::AudioPlayer *createPlayer(QObject *parent = nullptr) override { return new QtAudioPlayer(parent); }
};

} // namespace quintavel::plugins
