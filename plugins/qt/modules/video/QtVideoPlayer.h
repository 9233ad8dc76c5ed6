#pragma once

#include "QtMediaPlayer.h"
#include "quintavel/api/VideoPlayer.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

namespace quintavel::plugins {

// Draws the latest video frame fitted inside itself, black around it.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *parent = nullptr);
    void setFrame(QImage frame);
    void clear();
    const QImage &frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
};

// Plays a network video through QtMultimedia: the picture into a VideoSurface, the
// sound to the default output device.
class QtVideoPlayer : public QtMediaPlayer<api::VideoPlayer> {
    Q_OBJECT
public:
    explicit QtVideoPlayer(QWidget *owner);
    ~QtVideoPlayer() override;

    QWidget *view() const override;

    void play(const QUrl &url) override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setMuted(bool muted) override;

    double volume() const override;
    bool isMuted() const override;

protected:
    bool recover() override;

private:
    void showFrame(const QVideoFrame &frame);

    QVideoSink *m_sink;
    int m_recoveries = 0;
    bool m_begun = false; // a picture of this source was shown
    QPointer<VideoSurface> m_surface;
};

class QtVideoPlayerFactory : public api::VideoPlayerFactory {
    Q_OBJECT
public:
    using api::VideoPlayerFactory::VideoPlayerFactory;
    api::VideoPlayer *createPlayer(QWidget *owner) override { return new QtVideoPlayer(owner); }
};

} // namespace quintavel::plugins
