#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QSlider;

namespace quintavel::api { class AudioPlayer; }
namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

// The clip player of a Listening answer sheet: a slider over the clip, a speed picker
// and one button that plays, pauses or restarts. Playing the clip pauses the test's main
// recording. It owns its player; a clip still playing when the sheet closes is stopped.
class AnswerScriptPlayer : public QWidget {
    Q_OBJECT
public:
    static const QList<double> speeds;      // 0.8 ... 1.2
    static const QStringList speedTexts;

    explicit AnswerScriptPlayer(const QStringList &audioLinks, QWidget *parent = nullptr);
    ~AnswerScriptPlayer() override;

    int speedIndex() const { return m_speedIndex; }
    bool scriptPlaying() const { return m_scriptPlaying; }
    bool scriptCompleted() const { return m_scriptCompleted; }
    QSlider *slider() const { return m_slider; }
    ui::IconButton *playButton() const { return m_play; }
    ui::IconButton *speedButton() const { return m_speed; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void pressPlay();
    void playFromStart();
    void openSpeedPicker();
    void seekToSlider(int seconds);
    void refresh();

    QStringList m_audioLinks;
    QPointer<api::AudioPlayer> m_scriptPlayer;
    int m_speedIndex = 2;
    qint64 m_durationMs = 0;
    qint64 m_positionMs = 0;
    bool m_scriptCompleted = false;
    bool m_scriptPlaying = false;
    bool m_updatingSlider = false;
    QSlider *m_slider;
    ui::IconButton *m_speed;
    ui::IconButton *m_play;
    QWidget *m_buttonBox;
};

} // namespace quintavel::screens
