#include "QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace quintavel::plugins {

VideoSurface::VideoSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("videoSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoSurface::setFrame(QImage frame)
{
    m_frame = std::move(frame);
    update();
}

void VideoSurface::clear()
{
    m_frame = QImage();
    update();
}

void VideoSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull())
        return;
    // The whole picture inside the area, its aspect ratio kept.
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

QtVideoPlayer::QtVideoPlayer(QWidget *owner)
    : api::VideoPlayer(owner), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)),
      m_sink(new QVideoSink(this)), m_surface(new VideoSurface(owner))
{
    m_player->setAudioOutput(m_output);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &QtVideoPlayer::showFrame);

    connect(m_player, &QMediaPlayer::durationChanged, this, &QtVideoPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &QtVideoPlayer::positionChanged);
    connect(m_output, &QAudioOutput::volumeChanged, this, [this](float volume) { emit volumeChanged(volume); });
    connect(m_output, &QAudioOutput::mutedChanged, this, &QtVideoPlayer::mutedChanged);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        switch (s) {
        case QMediaPlayer::PlayingState:
            setState(State::Playing);
            break;
        case QMediaPlayer::PausedState:
            setState(State::Paused);
            break;
        case QMediaPlayer::StoppedState:
            // The end of the video also stops the player; that case is reported as completion.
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

QtVideoPlayer::~QtVideoPlayer()
{
    // Stop first, so the sound ends now and no event of a half-destroyed player
    // reaches a listener.
    disconnect(m_player, nullptr, this, nullptr);
    disconnect(m_sink, nullptr, this, nullptr);
    m_player->stop();
    m_player->setSource(QUrl());
}

QWidget *QtVideoPlayer::view() const
{
    return m_surface;
}

void QtVideoPlayer::showFrame(const QVideoFrame &frame)
{
    if (!m_surface || !frame.isValid())
        return;
    m_surface->setFrame(frame.toImage());
    emit frameShown();
}

void QtVideoPlayer::play(const QUrl &url)
{
    m_player->stop();
    if (m_surface)
        m_surface->clear();
    if (!url.isValid() || url.isEmpty()) {
        m_player->setSource(QUrl());
        setState(State::Stopped);
        emit failed(QStringLiteral("no video address"));
        return;
    }
    m_player->setSource(url);
    m_player->play();
}

void QtVideoPlayer::pause()
{
    m_player->pause();
}

void QtVideoPlayer::resume()
{
    if (m_player->source().isEmpty())
        return;
    m_player->play();
}

void QtVideoPlayer::stop()
{
    m_player->stop();
}

void QtVideoPlayer::seek(qint64 positionMs)
{
    if (m_player->source().isEmpty())
        return;
    const qint64 end = m_player->duration();
    m_player->setPosition(end > 0 ? qBound<qint64>(0, positionMs, end) : qMax<qint64>(0, positionMs));
}

void QtVideoPlayer::setVolume(double volume)
{
    m_output->setVolume(float(qBound(0.0, volume, 1.0)));
}

void QtVideoPlayer::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

qint64 QtVideoPlayer::duration() const
{
    return m_player->duration();
}

qint64 QtVideoPlayer::position() const
{
    return m_player->position();
}

double QtVideoPlayer::volume() const
{
    return m_output->volume();
}

bool QtVideoPlayer::isMuted() const
{
    return m_output->isMuted();
}

void QtVideoPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace quintavel::plugins
