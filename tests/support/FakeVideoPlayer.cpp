/*
 * Commands log a line and then take effect at once, inside the call, with their signals emitted
 * before they return. State changes pass through setState(), which drops repeats.
 */
#include "FakeVideoPlayer.h"

namespace quintavel::testing {

// With an owner given, the view belongs to it and not to the player, so deleting the player alone
// leaves the view in place.
FakeVideoPlayer::FakeVideoPlayer(QWidget *owner) : FakeMediaPlayer<api::VideoPlayer>(owner), m_view(new QWidget(owner))
{
    m_view->setObjectName(QStringLiteral("fakeVideoView"));
}

void FakeVideoPlayer::play(const QUrl &url)
{
    calls << QStringLiteral("play ") + url.toString(QUrl::FullyEncoded);
    // Reset without positionChanged; a play() while already playing emits nothing, since the state
    // stays the same.
    m_position = 0;
    setState(State::Playing);
}

void FakeVideoPlayer::pause()
{
    calls << QStringLiteral("pause");
    // A pause while stopped is logged but doesn't turn Stopped into Paused.
    if (m_state == State::Playing)
        setState(State::Paused);
}

void FakeVideoPlayer::resume()
{
    calls << QStringLiteral("resume");
    setState(State::Playing);
}

void FakeVideoPlayer::stop()
{
    calls << QStringLiteral("stop");
    setState(State::Stopped);
}

void FakeVideoPlayer::seek(qint64 positionMs)
{
    calls << QStringLiteral("seek %1").arg(positionMs);
    sendPosition(positionMs);
}

void FakeVideoPlayer::setVolume(double volume)
{
    calls << QStringLiteral("volume %1").arg(volume);
    m_volume = volume;
    emit volumeChanged(volume);
}

void FakeVideoPlayer::setMuted(bool muted)
{
    calls << QStringLiteral("muted %1").arg(int(muted));
    m_muted = muted;
    emit mutedChanged(muted);
}

void FakeVideoPlayer::sendFailure(const QString &error)
{
    setState(State::Stopped);
    emit failed(error);
}

void FakeVideoPlayer::setState(State state)
{
    if (state == m_state)
        return;
    // Stored first, so slots that call state() or sounding() see the new value.
    m_state = state;
    emit stateChanged(state);
}

api::VideoPlayer *FakeVideoPlayerFactory::createPlayer(QWidget *owner)
{
    auto *player = new FakeVideoPlayer(owner);
    players << player;
    return player;
}

} // namespace quintavel::testing
