#pragma once

// The band over a Listening test or quiz: close, submit, the speed picker, play and
// pause of the one recording, its slider and its elapsed and remaining times.
// Space plays and pauses. Under exam rules the recording plays at once and through at
// normal speed: no play, pause, seek or speed; its end (or "ไปส่วน Reading") opens Reading.

#include "screens/test_section/TestRules.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

class ListeningTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<double, 5> speeds{0.8, 0.9, 1.0, 1.1, 1.2};
    // An exam recording that ends further than this from its length was cut off.
    static constexpr qint64 kEarlyEndToleranceMs = 2000;
    static const QStringList speedTexts;

    // Only the first of `audioLinks` is played.
    explicit ListeningTopBar(const QStringList &audioLinks, QWidget *parent = nullptr,
                             TestRules rules = TestRules::practice);

    // For a set whose pages each have their own clip (a drill of mistakes): the clip of
    // the page shown is the one played. Turning the page while playing plays the new
    // page's clip from its start; while paused, the next play does.
    void followPageClips(const QStringList &pageClips);

    // H:MM:SS padded on the left with "0" to eight characters: 330 gives 00:05:30.
    static QString formatTime(qint64 seconds);

    bool firstPlay() const { return m_firstPlay; }
    int speedIndex() const { return m_speedIndex; }

private:
    void refresh();
    void playOrPause();
    void openStartDialog();
    void start();
    void openSpeedPicker();
    void seekToSlider();
    void close();
    void closePage();
    void showPageClip(int page);
    void applyExamRules();
    // Listening under exam rules: the recording's end, or a stream that stopped early.
    void recordingEnded();
    void seekWhenLoaded(qint64 ms);

    QStringList m_audioLinks;
    QStringList m_pageClips;
    bool m_clipChanged = false; // the page's clip is not the one the player holds
    bool m_firstPlay = true;
    int m_speedIndex = 2;
    bool m_settingSlider = false;
    TestRules m_rules;

    ui::IconButton *m_close;
    QPushButton *m_submit;
    ui::IconButton *m_speed;
    ui::IconButton *m_play;
    QSlider *m_slider;
    QLabel *m_elapsed;
    QLabel *m_remaining;
};

} // namespace quintavel::screens
