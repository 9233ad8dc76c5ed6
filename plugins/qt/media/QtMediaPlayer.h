#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QUrl>
#include <utility>

namespace quintavel::plugins {

// What the audio and the video player share: a QMediaPlayer sounding through the default
// output device, reported as one of the app's players (`Api` is api::AudioPlayer or
// api::VideoPlayer, which have the same states and signals). Playing and paused follow
// QtMultimedia; the end of the media is completion rather than a stop; an error stops
// the player and is reported as a failure.
//
// Header-only, so that each player stays in a module library of its own.
template <class Api>
class QtMediaPlayer : public Api {
public:
    using State = typename Api::State;

    explicit QtMediaPlayer(QObject *parent)
        : Api(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
    {
        m_player->setAudioOutput(m_output);

        QObject::connect(m_player, &QMediaPlayer::durationChanged, this, &Api::durationChanged);
        QObject::connect(m_player, &QMediaPlayer::positionChanged, this, &Api::positionChanged);
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
            switch (s) {
            case QMediaPlayer::PlayingState:
                setState(State::Playing);
                break;
            case QMediaPlayer::PausedState:
                setState(State::Paused);
                break;
            case QMediaPlayer::StoppedState:
                // The end of the media also stops the player; that case is reported as completion.
                if (m_player->mediaStatus() != QMediaPlayer::EndOfMedia)
                    setState(State::Stopped);
                break;
            }
        });
        QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
                setState(State::Completed);
                emit this->completed();
            }
        });
        QObject::connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
            if (seekable && m_pendingPosition >= 0)
                m_player->setPosition(std::exchange(m_pendingPosition, -1));
        });
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
            if (recover())
                return;
            m_player->stop();
            setState(State::Stopped);
            emit this->failed(text);
        });
    }

    ~QtMediaPlayer() override { release(); }

    void pause() override { m_player->pause(); }

    void resume() override
    {
        if (m_player->source().isEmpty())
            return;
        m_player->play();
    }

    void stop() override { m_player->stop(); }

    State state() const override { return m_state; }
    qint64 duration() const override { return m_player->duration(); }
    qint64 position() const override { return m_player->position(); }

protected:
    // A player that can pick a broken stream up again does it here and answers true; the
    // error is then not reported.
    virtual bool recover() { return false; }

    // Sets `url` as the source; an empty or invalid one leaves nothing loaded, the player
    // stopped and `noAddress` reported as the failure.
    bool load(const QUrl &url, const QString &noAddress)
    {
        m_pendingPosition = -1;
        if (!url.isValid() || url.isEmpty()) {
            m_player->setSource(QUrl());
            setState(State::Stopped);
            emit this->failed(noAddress);
            return false;
        }
        m_player->setSource(url);
        return true;
    }

    // Moves to `position`. A stream read over the network says it can seek only once its
    // pipeline has looked at it, and QMediaPlayer drops a position set before then: such a
    // position is kept and set at that moment.
    void seekTo(qint64 position)
    {
        if (m_player->isSeekable()) {
            m_pendingPosition = -1;
            m_player->setPosition(position);
        } else {
            m_pendingPosition = position;
        }
    }

    // Stops without a word: no event of a half-destroyed player reaches a listener.
    void release()
    {
        QObject::disconnect(m_player, nullptr, this, nullptr);
        m_player->stop();
    }

    void setState(State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit this->stateChanged(state);
    }

    QMediaPlayer *m_player;
    QAudioOutput *m_output;

private:
    State m_state = State::Stopped;
    qint64 m_pendingPosition = -1; // set once the media can seek; -1: none
};

} // namespace quintavel::plugins
