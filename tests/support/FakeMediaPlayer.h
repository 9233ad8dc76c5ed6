#pragma once

#include <QStringList>

namespace quintavel::testing {

// What the fake audio and video players share (`Api` is api::AudioPlayer or
// api::VideoPlayer): the calls they record, one line each, and the length and position
// a test sends as a real player's events.
template <class Api>
class FakeMediaPlayer : public Api {
public:
    using State = typename Api::State;
    using Api::Api;

    State state() const override { return m_state; }
    qint64 duration() const override { return m_duration; }
    qint64 position() const override { return m_position; }

    QStringList calls;

    void sendDuration(qint64 ms)
    {
        m_duration = ms;
        emit this->durationChanged(ms);
    }

    void sendPosition(qint64 ms)
    {
        m_position = ms;
        emit this->positionChanged(ms);
    }

protected:
    State m_state = State::Stopped;
    qint64 m_duration = 0;
    qint64 m_position = 0;
};

} // namespace quintavel::testing
