#include "QtAudioPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace quintavel::plugins {

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : api::AudioPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);

    connect(m_player, &QMediaPlayer::durationChanged, this, &QtAudioPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &QtAudioPlayer::positionChanged);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        switch (s) {
        case QMediaPlayer::PlayingState:
            setState(State::Playing);
            break;
        case QMediaPlayer::PausedState:
            setState(State::Paused);
            break;
        case QMediaPlayer::StoppedState:
            // The end of the audio also stops the player; that case is reported as completion.
            if (m_player->mediaStatus() != QMediaPlayer::EndOfMedia)
                setState(State::Stopped);
            break;
        }
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            setState(State::Completed);
            emit completed();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        m_player->stop();
        setState(State::Stopped);
        emit failed(text);
    });
}

QtAudioPlayer::~QtAudioPlayer()
{
    // Stop first so no event of a half-destroyed player reaches a listener.
    disconnect(m_player, nullptr, this, nullptr);
    m_player->stop();
}

void QtAudioPlayer::play(const QUrl &url)
{
    m_player->stop();
    if (!url.isValid() || url.isEmpty()) {
        m_player->setSource(QUrl());
        setState(State::Stopped);
        emit failed(QStringLiteral("no audio address"));
        return;
    }
    m_player->setSource(url);
    m_player->setPlaybackRate(m_rate);
    m_player->play();
}

void QtAudioPlayer::pause()
{
    m_player->pause();
}

void QtAudioPlayer::resume()
{
    if (m_player->source().isEmpty())
        return;
    m_player->play();
}

void QtAudioPlayer::stop()
{
    m_player->stop();
}

void QtAudioPlayer::seek(qint64 positionMs)
{
    if (m_player->source().isEmpty())
        return;
    m_player->setPosition(qMax<qint64>(0, positionMs));
}

void QtAudioPlayer::setRate(double rate)
{
    if (rate <= 0)
        return;
    m_rate = rate;
    m_player->setPlaybackRate(rate);
}

qint64 QtAudioPlayer::duration() const
{
    return m_player->duration();
}

qint64 QtAudioPlayer::position() const
{
    return m_player->position();
}

void QtAudioPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace quintavel::plugins
