/*
 * Drives one audio clip from a slider, a speed picker and a single button. Presses and slider
 * moves send commands to the player; the player's signals write the playing, completed, duration
 * and position fields, and refresh redraws the slider and button from them. The fields therefore
 * hold the state and the widgets only mirror it. Without an audio service the player pointer stays
 * null, so each command to it is guarded.
 */
#include "AnswerScriptPlayer.h"

#include "core/Environment.h"
#include "quintavel/api/AudioPlayer.h"
#include "quintavel/api/ServiceNames.h"
#include "state/TestAndQuizProvider.h"
#include "ui/IconButton.h"
#include "ui/Responsive.h"
#include "ui/Theme.h"
#include "ui/WheelPicker.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QUrl>

namespace quintavel::screens {

// Both lists are read with the same index, so they must keep equal length and order; the starting
// index 2 is speed 1.0.
const QList<double> AnswerScriptPlayer::speeds{0.8, 0.9, 1.0, 1.1, 1.2};
const QStringList AnswerScriptPlayer::speedTexts{QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1"),
                                                 QStringLiteral("1.1"), QStringLiteral("1.2")};

AnswerScriptPlayer::AnswerScriptPlayer(const QStringList &audioLinks, QWidget *parent)
    : QWidget(parent), m_audioLinks(audioLinks), m_slider(new QSlider(Qt::Horizontal, this)),
      m_speed(new ui::IconButton(QStringLiteral("cog"), QStringLiteral("speed"), QStringLiteral("scriptSpeedButton"),
                                 this, ui::Colors::onPrimary, 30)),
      m_play(new ui::IconButton(QStringLiteral("play-circle"), QStringLiteral("play"),
                                QStringLiteral("scriptPlayButton"), this, ui::Colors::onPrimary, 30)),
      m_buttonBox(new QWidget(this))
{
    setObjectName(QStringLiteral("AnswerScriptPlayer"));
    if (auto *factory = core::Environment::service<api::AudioPlayerFactory>(api::services::kAudioPlayer))
        m_scriptPlayer = factory->createPlayer(this);

    m_slider->setObjectName(QStringLiteral("scriptSlider"));
    m_slider->setAccessibleName(QStringLiteral("position"));
    // The empty range holds the handle at 0 until durationChanged brings the clip's length.
    m_slider->setRange(0, 0);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::Spacing::m, ui::Spacing::s, ui::Spacing::m, ui::Spacing::s);
    row->addWidget(m_slider, 1);
    auto *box = m_buttonBox;
    box->setFixedWidth(ui::Responsive::wpx(25));
    auto *buttons = new QHBoxLayout(box);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(m_speed);
    buttons->addWidget(m_play);
    buttons->addStretch(1);
    row->addWidget(box);

    if (m_scriptPlayer) {
        // Connected with this widget as context: events after the sheet has gone are dropped.
        connect(m_scriptPlayer, &api::AudioPlayer::stateChanged, this, [this](api::AudioPlayer::State state) {
            m_scriptPlaying = state == api::AudioPlayer::State::Playing;
            refresh();
        });
        connect(m_scriptPlayer, &api::AudioPlayer::completed, this, [this] {
            m_scriptCompleted = true;
            refresh();
        });
        connect(m_scriptPlayer, &api::AudioPlayer::durationChanged, this, [this](qint64 ms) {
            m_durationMs = ms;
            refresh();
        });
        connect(m_scriptPlayer, &api::AudioPlayer::positionChanged, this, [this](qint64 ms) {
            m_positionMs = ms;
            refresh();
        });
    }
    connect(m_play, &QToolButton::clicked, this, &AnswerScriptPlayer::pressPlay);
    connect(m_speed, &QToolButton::clicked, this, &AnswerScriptPlayer::openSpeedPicker);
    // valueChanged also fires when refresh moves the handle; without the flag every position
    // update would seek the player back to a whole second.
    connect(m_slider, &QSlider::valueChanged, this, [this](int seconds) {
        if (!m_updatingSlider)
            seekToSlider(seconds);
    });
    refresh();
}

// The destructor body runs before child objects are deleted, so the player can still be told to
// stop here.
AnswerScriptPlayer::~AnswerScriptPlayer()
{
    if (m_scriptPlayer && m_scriptPlaying)
        m_scriptPlayer->stop();
}

// The width is a whole-number quarter: a window 1023 wide gives a box of 255.
void AnswerScriptPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons' box stays a quarter of the window wide as the window changes.
    if (window()->width() / 4 != m_buttonBox->width())
        m_buttonBox->setFixedWidth(window()->width() / 4);
}

// Redraws the controls from the fields. The slider counts whole seconds: a duration of 95500 ms
// sets the maximum to 95, and a position of 12999 ms shows as 12.
void AnswerScriptPlayer::refresh()
{
    // Covers setMaximum as well as setValue, since lowering the maximum can clamp the value and
    // emit valueChanged too.
    m_updatingSlider = true;
    m_slider->setMaximum(int(m_durationMs / 1000));
    m_slider->setValue(int(m_positionMs / 1000));
    m_updatingSlider = false;
    // Tested before m_scriptPlaying, so a finished clip shows restart whichever of the completed
    // and stateChanged signals comes first.
    if (m_scriptCompleted) {
        m_play->setIcon(QStringLiteral("restart"), ui::Colors::onPrimary);
        m_play->setAccessibleName(QStringLiteral("restart"));
    } else if (m_scriptPlaying) {
        m_play->setIcon(QStringLiteral("pause-circle"), ui::Colors::onPrimary);
        m_play->setAccessibleName(QStringLiteral("pause"));
    } else {
        m_play->setIcon(QStringLiteral("play-circle"), ui::Colors::onPrimary);
        m_play->setAccessibleName(QStringLiteral("play"));
    }
    m_play->setToolTip(m_play->accessibleName());
}

// Only the first link is played; with no player or an empty list nothing happens.
void AnswerScriptPlayer::playFromStart()
{
    if (m_scriptPlayer && !m_audioLinks.isEmpty())
        m_scriptPlayer->play(QUrl(m_audioLinks.first()));
}

// Picks the action in the same order as refresh picks the icon, completed first, so the button
// does what it shows.
void AnswerScriptPlayer::pressPlay()
{
    if (m_scriptCompleted) {
        playFromStart();
        m_scriptCompleted = false;
    } else if (m_scriptPlaying) {
        if (m_scriptPlayer)
            m_scriptPlayer->pause();
    } else {
        playFromStart();
        // The clip and the test's recording never play together.
        auto &test = state::testState();
        test.mainPlayerPause();
        test.isPlaying = false;
        // The page's play button shows the recording paused.
        test.notifyListeners();
    }
    // Needed even though the player's signals refresh too: m_scriptCompleted is cleared here
    // without a signal of its own.
    refresh();
}

// Turns slider seconds into the player's milliseconds, so 42 seeks to 42000; widening before the
// multiplication keeps it out of int range limits. Playback resumes from the new place, even if
// the clip was paused.
void AnswerScriptPlayer::seekToSlider(int seconds)
{
    if (!m_scriptPlayer)
        return;
    m_scriptPlayer->seek(qint64(seconds) * 1000);
    m_scriptPlayer->resume();
}

void AnswerScriptPlayer::openSpeedPicker()
{
    if (m_scriptPlayer)
        m_scriptPlayer->pause();
    // The picker answers later, when this widget may be gone; the callback then finds a null
    // pointer and returns.
    QPointer<AnswerScriptPlayer> self(this);
    ui::WheelPicker::showSheet(this, speedTexts, m_speedIndex, [self](std::optional<int> chosen) {
        // Cancel leaves the clip paused.
        if (!self || !chosen || *chosen < 0 || *chosen >= speeds.size())
            return;
        self->m_speedIndex = *chosen;
        if (self->m_scriptPlayer) {
            self->m_scriptPlayer->setRate(speeds[*chosen]);
            self->m_scriptPlayer->resume();
        }
    });
}

} // namespace quintavel::screens
