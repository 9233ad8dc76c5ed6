#pragma once

// A video player area with the desktop controls a learner expects: the picture, play and
// pause, a seek slider between the elapsed and the total time, mute and volume, and full
// screen (its button, a double-click on the picture or F; Escape or the button leaves
// it). Keys anywhere in the area: space plays and pauses, left and right seek 5 seconds.
// The area does not own the player.

#include "quintavel/api/VideoPlayer.h"
#include "ui/FullScreenVideo.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;
class QVBoxLayout;

namespace quintavel::ui {

class IconButton;

class VideoPlayerView : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kSeekStepMs = 5000;

    VideoPlayerView(api::VideoPlayer *player, QWidget *parent = nullptr);
    ~VideoPlayerView() override;

    IconButton *playButton() const { return m_play; }
    IconButton *muteButton() const { return m_mute; }
    IconButton *fullScreenButton() const { return m_fullScreen; }
    QSlider *seekSlider() const { return m_seek; }
    QSlider *volumeSlider() const { return m_volume; }
    QLabel *elapsedLabel() const { return m_elapsed; }
    QLabel *totalLabel() const { return m_total; }

    bool isFullScreen() const { return m_overlay != nullptr; }
    void setFullScreen(bool on);
    void togglePlay();
    void seekBy(qint64 deltaMs);

    // "m:ss", or "h:mm:ss" from one hour on.
    static QString timeText(qint64 ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();
    void showPosition(qint64 ms);
    void showDuration(qint64 ms);
    void showVolume();
    void restoreBody();

    QPointer<api::VideoPlayer> m_player;
    QVBoxLayout *m_layout;
    QWidget *m_body;
    IconButton *m_play;
    IconButton *m_mute;
    IconButton *m_fullScreen;
    QSlider *m_seek;
    QSlider *m_volume;
    QLabel *m_elapsed;
    QLabel *m_total;
    QPointer<FullScreenVideo> m_overlay;
    Qt::WindowStates m_windowStates;
};

} // namespace quintavel::ui
