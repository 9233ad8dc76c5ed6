/*
 * Loads, seeks and sets the speed of audio on the shared QMediaPlayer, leaving state reporting to
 * the base class.
 */
#include "QtAudioPlayer.h"

namespace quintavel::plugins {

QtAudioPlayer::QtAudioPlayer(QObject *parent) : QtMediaPlayer<api::AudioPlayer>(parent) {}

void QtAudioPlayer::play(const QUrl &url)
{
    m_player->stop();
    if (!load(url, QStringLiteral("no audio address")))
        return;
    m_player->setPlaybackRate(m_rate);
    m_player->play();
}

void QtAudioPlayer::seek(qint64 positionMs)
{
    if (m_player->source().isEmpty())
        return;
    seekTo(qMax<qint64>(0, positionMs));
}

void QtAudioPlayer::setRate(double rate)
{
    // Zero and negative rates are ignored and the previous rate stays in force.
    if (rate <= 0)
        return;
    m_rate = rate;
    m_player->setPlaybackRate(rate);
}

} // namespace quintavel::plugins
