/*
 * Commands only append a line to `calls`; they leave the state alone and emit nothing, so a test
 * drives each change itself through the send methods.
 */
#include "FakeAudioPlayer.h"

namespace quintavel::testing {

void FakeAudioPlayer::play(const QUrl &url)
{
    calls << QStringLiteral("play ") + url.toString();
}

void FakeAudioPlayer::pause()
{
    calls << QStringLiteral("pause");
}

void FakeAudioPlayer::resume()
{
    calls << QStringLiteral("resume");
}

void FakeAudioPlayer::stop()
{
    calls << QStringLiteral("stop");
}

void FakeAudioPlayer::seek(qint64 positionMs)
{
    calls << QStringLiteral("seek %1").arg(positionMs);
}

void FakeAudioPlayer::setRate(double rate)
{
    calls << QStringLiteral("rate %1").arg(rate);
}

void FakeAudioPlayer::sendState(State state)
{
    m_state = state;
    emit stateChanged(state);
}

void FakeAudioPlayer::sendCompleted()
{
    // Stored before either signal goes out, so a slot that reads state() already sees Completed;
    // stateChanged comes ahead of completed.
    m_state = State::Completed;
    emit stateChanged(m_state);
    emit completed();
}

void FakeAudioPlayer::sendFailure(const QString &error)
{
    m_state = State::Stopped;
    emit stateChanged(m_state);
    emit failed(error);
}

api::AudioPlayer *FakeAudioPlayerFactory::createPlayer(QObject *parent)
{
    auto *player = new FakeAudioPlayer(parent);
    // Guarded pointers don't own the player: `parent` does, if one was given.
    players << player;
    return player;
}

} // namespace quintavel::testing
