#include "QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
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
    : QtMediaPlayer<api::VideoPlayer>(owner), m_sink(new QVideoSink(this)), m_surface(new VideoSurface(owner))
{
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &QtVideoPlayer::showFrame);
    connect(m_output, &QAudioOutput::volumeChanged, this, [this](float volume) { emit volumeChanged(volume); });
    connect(m_output, &QAudioOutput::mutedChanged, this, &QtVideoPlayer::mutedChanged);
}

QtVideoPlayer::~QtVideoPlayer()
{
    // Stop first, so the sound ends now and no event of a half-destroyed player
    // reaches a listener.
    disconnect(m_sink, nullptr, this, nullptr);
    release();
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
    m_begun = true;
    m_surface->setFrame(frame.toImage());
    emit frameShown();
}

void QtVideoPlayer::play(const QUrl &url)
{
    m_player->stop();
    m_recoveries = 0;
    m_begun = false;
    if (m_surface)
        m_surface->clear();
    if (!load(url, QStringLiteral("no video address")))
        return;
    m_player->play();
}

// The GStreamer renderer gives up on the stream ("Internal data stream error") when the
// window's thread is late to take a frame, as on a busy machine. A lesson that had shown a picture
// is then loaded again and goes on from where it was, a few times per lesson.
bool QtVideoPlayer::recover()
{
    constexpr int kMostRecoveries = 3;
    if (!m_begun || m_recoveries >= kMostRecoveries)
        return false;
    ++m_recoveries;
    const QUrl source = m_player->source();
    const qint64 at = m_player->position();
    QTimer::singleShot(0, this, [this, source, at] {
        m_player->stop();
        m_player->setSource(QUrl());
        m_player->setSource(source);
        seekTo(at);
        m_player->play();
    });
    return true;
}

void QtVideoPlayer::seek(qint64 positionMs)
{
    if (m_player->source().isEmpty())
        return;
    const qint64 end = m_player->duration();
    seekTo(end > 0 ? qBound<qint64>(0, positionMs, end) : qMax<qint64>(0, positionMs));
}

void QtVideoPlayer::setVolume(double volume)
{
    m_output->setVolume(float(qBound(0.0, volume, 1.0)));
}

void QtVideoPlayer::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

double QtVideoPlayer::volume() const
{
    return m_output->volume();
}

bool QtVideoPlayer::isMuted() const
{
    return m_output->isMuted();
}

} // namespace quintavel::plugins
