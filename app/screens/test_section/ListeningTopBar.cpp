/*
 * Drives the shared audio player of a listening page and mirrors its state in the controls.
 * Clicks, keys and the slider act on the shared test state, whose changed signal leads back to
 * refresh, which redraws the icon, slider and times. In practice the first play goes through a
 * dialog to start, and m_firstPlay and m_clipChanged decide whether a later play starts a clip or
 * resumes. Under exam rules the constructor starts a new test itself, and the end of the recording
 * leads to Reading.
 */
#include "screens/test_section/ListeningTopBar.h"

#include "core/DebugLog.h"
#include "quintavel/api/AudioPlayer.h"
#include "core/TimeText.h"
#include "screens/exam/ExamFlow.h"
#include "screens/test_section/SubmitButton.h"
#include "screens/test_section/TestSubmission.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/IconButton.h"
#include "ui/KeyActions.h"
#include "ui/Theme.h"
#include "ui/WheelPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

namespace quintavel::screens {

namespace {

using state::testState;

qint64 wholeSeconds(core::Duration duration)
{
    // The cast cuts towards zero, so 5999 ms counts as 5 seconds.
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

} // namespace

// Pairs with speeds by index: the picker shows these texts and the chosen index is looked up
// there, so index 3 reads "1.1" and plays at 1.1. Both lists must keep the same order and length,
// and the initial m_speedIndex of 2 must stay at normal speed.
const QStringList ListeningTopBar::speedTexts{QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1"),
                                              QStringLiteral("1.1"), QStringLiteral("1.2")};

QString ListeningTopBar::formatTime(qint64 seconds)
{
    // A position past the known duration makes the remaining time negative; it is shown as zero.
    seconds = qMax<qint64>(0, seconds);
    const QString text = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600)
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // The hours are not padded above: 3725 seconds gives "1:02:05", which becomes "01:02:05" here.
    // Ten hours or more already fill eight characters.
    return text.rightJustified(8, QLatin1Char('0'));
}

ListeningTopBar::ListeningTopBar(const QStringList &audioLinks, QWidget *parent, TestRules rules)
    : QWidget(parent), m_audioLinks(audioLinks), m_rules(rules)
{
    setObjectName(QStringLiteral("listeningTopBar"));
    // A QWidget subclass paints the background and border of its style sheet only with this
    // attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#listeningTopBar { background: white; border-bottom: 1px solid %1; }")
                      .arg(ui::Colors::divider.name()));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, ui::Spacing::s, 10, ui::Spacing::s);
    column->setSpacing(ui::Spacing::xs);

    auto *row = new QHBoxLayout;
    m_close = new ui::IconButton(QStringLiteral("close"), QStringLiteral("close"), QStringLiteral("closeButton"), this,
                                 Qt::black, 30);
    row->addWidget(m_close);
    row->addSpacing(15);
    m_submit = new SubmitButton(this);
    row->addWidget(m_submit);
    row->addStretch(1);
    m_speed = new ui::IconButton(QStringLiteral("cog"), QStringLiteral("speed"), QStringLiteral("speedButton"), this,
                                 Qt::black, 30);
    row->addWidget(m_speed);
    m_play = new ui::IconButton(QStringLiteral("play-circle"), QStringLiteral("play"), QStringLiteral("playButton"), this,
                                Qt::black, 30);
    row->addWidget(m_play);
    column->addLayout(row);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("audioSlider"));
    m_slider->setAccessibleName(QStringLiteral("position"));
    // An empty range until refresh learns the recording's length.
    m_slider->setRange(0, 0);
    column->addWidget(m_slider);

    auto *times = new QHBoxLayout;
    m_elapsed = new QLabel(this);
    m_elapsed->setObjectName(QStringLiteral("elapsedTime"));
    m_remaining = new QLabel(this);
    m_remaining->setObjectName(QStringLiteral("remainingTime"));
    for (auto *label : {m_elapsed, m_remaining})
        ui::Theme::apply(label, ui::TextRole::BodyMedium);
    times->addWidget(m_elapsed);
    times->addStretch(1);
    times->addWidget(m_remaining);
    column->addLayout(times);

    connect(m_close, &QToolButton::clicked, this, &ListeningTopBar::close);
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (m_rules == TestRules::exam)
            ExamFlow::askToReading(this);
        else
            TestSubmission::submit(this, TestSubmission::Section::listening);
    });
    connect(m_speed, &QToolButton::clicked, this, &ListeningTopBar::openSpeedPicker);
    connect(m_play, &QToolButton::clicked, this, &ListeningTopBar::playOrPause);
    // A drag seeks once, on release. The valueChanged handler below ignores the moves during the
    // drag, as well as the values refresh sets itself; without m_settingSlider each position
    // update would seek the player again and resume it.
    connect(m_slider, &QSlider::sliderReleased, this, &ListeningTopBar::seekToSlider);
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        if (!m_settingSlider && !m_slider->isSliderDown())
            seekToSlider(); // a click on the groove or a key
    });

    auto &state = testState();
    // This comes before mainPlayer is read below for its signals. The two flags are cleared so
    // that the bar opens with the play icon and a closing answer sheet does not resume a recording
    // that has not begun.
    state.initMainPlayer();
    state.isPlaying = false;
    state.audioStarted = false;
    connect(&state, &state::TestAndQuizProvider::changed, this, &ListeningTopBar::refresh);
    // The test state takes the player's state without telling its listeners, and the end
    // of the recording brings no position event after it: the icon follows the player's
    // state here, so the play icon shows again when the recording ends.
    if (state.mainPlayer)
        connect(state.mainPlayer, &api::AudioPlayer::stateChanged, this, &ListeningTopBar::refresh);
    // Space plays and pauses in practice; a focused button or the slider keeps its own keys.
    if (m_rules == TestRules::practice)
        ui::KeyActions::bind(this, QStringLiteral("test.playPause"), [this] { playOrPause(); });
    // Runs after the controls and connections exist, because for a new test it goes straight on to
    // start, which uses them.
    if (m_rules == TestRules::exam)
        applyExamRules();
    refresh();
}

void ListeningTopBar::applyExamRules()
{
    // Nothing to pace the recording with: it plays once, through, at normal speed.
    m_speed->hide();
    m_play->hide();
    m_slider->setEnabled(false);
    m_slider->setFocusPolicy(Qt::NoFocus);
    // The cast holds because the constructor creates m_submit as a SubmitButton; the member's
    // type, QPushButton, has no setLabel.
    static_cast<SubmitButton *>(m_submit)->setLabel(QStringLiteral("ไปส่วน Reading"));
    auto &state = testState();
    // With any other status the recording is not started and its end does not open Reading.
    if (state.testStatus != core::TestStatus::newTest)
        return;
    // The signals are connected before start below, so the length and the end reported for this
    // playback are not missed.
    if (state.mainPlayer) {
        connect(state.mainPlayer, &api::AudioPlayer::completed, this, &ListeningTopBar::recordingEnded);
        if (state.isResume && state.cachedTest.audioRemain) {
            // A resumed sitting goes on where the recording was.
            if (const auto position = core::parseDuration(*state.cachedTest.audioRemain))
                seekWhenLoaded(std::chrono::duration_cast<std::chrono::milliseconds>(*position).count());
        }
    }
    start();
}

void ListeningTopBar::recordingEnded()
{
    // A stream cut off early (a dropped connection) ends the same way as the recording's
    // own end: only an end at the recording's length ends Listening; an early one plays
    // the recording again from where it stopped.
    const auto &state = testState();
    const qint64 reached = std::chrono::duration_cast<std::chrono::milliseconds>(state.audioPosition).count();
    const qint64 length = std::chrono::duration_cast<std::chrono::milliseconds>(state.audioDuration).count();
    // With a length of 2700000 ms, an end at 2698500 is within the tolerance and opens Reading,
    // while an end at 1200000 plays on from there. An unknown length of zero, or no link to play
    // again, also opens Reading.
    if (length > 0 && reached < length - kEarlyEndToleranceMs && !m_audioLinks.isEmpty()) {
        core::debugLog(QStringLiteral("The exam's recording stopped at %1 of %2 ms; it plays on from there")
                           .arg(reached)
                           .arg(length));
        testState().mainPlayerPlay(m_audioLinks.front());
        // The position was copied into reached before the new playback began, since the shared
        // audioPosition can change once it does.
        seekWhenLoaded(reached);
        return;
    }
    ExamFlow::toReading(this);
}

void ListeningTopBar::seekWhenLoaded(qint64 ms)
{
    // A player moves only within loaded audio, so the move waits for the recording's
    // length to be known.
    if (ms <= 0)
        return;
    const auto &state = testState();
    // The handler must disconnect itself, but its connection exists only after connect returns.
    // The shared pointer lets the handler hold the place that is filled in afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(state.mainPlayer, &api::AudioPlayer::durationChanged, this, [once, ms](qint64 duration) {
        // A length of zero or less means the recording is not loaded yet, so the handler stays
        // connected and waits for the next report.
        if (duration <= 0)
            return;
        // The move happens once; left connected, a later length report would throw the recording
        // back to this position.
        QObject::disconnect(*once);
        testState().mainPlayerSeek(std::chrono::milliseconds(ms));
    });
}

void ListeningTopBar::refresh()
{
    const auto &state = testState();
    // A finished test under review has nothing to submit.
    m_submit->setVisible(state.testStatus == core::TestStatus::newTest);
    if (state.isPlaying) {
        m_play->setIcon(QStringLiteral("pause-circle"), Qt::black);
        m_play->setAccessibleName(QStringLiteral("pause"));
    } else {
        m_play->setIcon(QStringLiteral("play-circle"), Qt::black);
        m_play->setAccessibleName(QStringLiteral("play"));
    }
    const qint64 duration = wholeSeconds(state.audioDuration);
    const qint64 position = wholeSeconds(state.audioPosition);
    // While the learner holds the handle, the slider is left alone so that playback does not pull
    // it away.
    if (!m_slider->isSliderDown()) {
        // Changing the range can also shift the value and emit valueChanged, so the flag covers
        // both calls.
        m_settingSlider = true;
        m_slider->setRange(0, int(duration));
        m_slider->setValue(int(position));
        m_settingSlider = false;
    }
    m_elapsed->setText(formatTime(position));
    // At 45 seconds of a 330-second recording the labels read 00:00:45 and 00:04:45.
    m_remaining->setText(formatTime(duration - position));
}

// Shared by the button and the space key. The order of the cases matters: pausing comes first,
// then the first play, which needs the dialog, then a clip changed while paused, which must be
// started anew because resuming would continue the old one.
void ListeningTopBar::playOrPause()
{
    auto &state = testState();
    if (state.isPlaying) {
        core::debugLog(QStringLiteral("click pause"));
        state.mainPlayerPause();
        state.isPlaying = false;
    } else if (m_firstPlay) {
        openStartDialog();
        return;
    } else if (m_clipChanged) {
        start();
        return;
    } else {
        state.mainPlayerResume();
        state.isPlaying = true;
    }
    // The pause and resume branches set isPlaying without notifying, so the icon is redrawn here;
    // start does its own refresh.
    refresh();
}

void ListeningTopBar::openStartDialog()
{
    auto *dialog = new ui::AlertDialog(
        this, QStringLiteral("เริ่มทำข้อสอบ"),
        ui::AlertDialog::contentText(QStringLiteral("ไฟล์เสียงจะเริ่มเล่นหลังจากกด \"เริ่มทำข้อสอบ\"")), false);
    dialog->setObjectName(QStringLiteral("startDialog"));
    // The guard becomes null when the bar is destroyed, so a late press in the dialog does
    // nothing.
    QPointer<ListeningTopBar> self(this);
    dialog->addAction(QStringLiteral("เริ่มทำข้อสอบ"), [self] {
        if (self)
            self->start();
    }, ui::AlertDialog::ActionStyle::Bold);
    // Cancelling leaves m_firstPlay set, so the next play opens the dialog again.
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// Begins the current clip from the dialog, from a page turn, from a play after a clip change or
// from exam rules. Clearing both flags here makes later plays resume instead.
void ListeningTopBar::start()
{
    auto &state = testState();
    state.isPlaying = true;
    m_firstPlay = false;
    m_clipChanged = false;
    // A quiz section whose clip is absent starts with nothing to play.
    if (!m_audioLinks.isEmpty())
        state.mainPlayerPlay(m_audioLinks.front());
    // Applied on each start, so a speed picked before the first play takes effect and a new page's
    // clip keeps the chosen one.
    state.setPlayback(speeds[size_t(m_speedIndex)]);
    // From here on, a closing answer sheet or speed picker may resume the recording.
    state.audioStarted = true;
    refresh();
}

// Meant to be called once per bar: each call adds another page connection. The direct call at the
// end covers the page already shown, since the signal reports later turns.
void ListeningTopBar::followPageClips(const QStringList &pageClips)
{
    m_pageClips = pageClips;
    auto &cursor = testState().pageController;
    connect(&cursor, &state::PageCursor::pageChanged, this, [this](int page) { showPageClip(page); });
    showPageClip(cursor.page());
}

void ListeningTopBar::showPageClip(int page)
{
    // A page outside the list yields an empty string, which, like a blank clip, becomes an empty
    // link list.
    const QString clip = m_pageClips.value(page).trimmed();
    const QStringList links = clip.isEmpty() ? QStringList() : QStringList{clip};
    // Neighbouring pages that share a clip let it play on without a restart.
    if (links == m_audioLinks)
        return;
    m_audioLinks = links;
    if (m_firstPlay)
        return; // the start plays it
    if (testState().isPlaying) {
        start();
        return;
    }
    // The player still holds the previous page's clip; this makes the next play call start instead
    // of resuming it.
    m_clipChanged = true;
}

void ListeningTopBar::openSpeedPicker()
{
    testState().mainPlayerPause();
    QPointer<ListeningTopBar> self(this);
    ui::WheelPicker::showSheet(this, speedTexts, m_speedIndex, [self](std::optional<int> chosen) {
        if (!self)
            return;
        auto &state = testState();
        // Without a choice the index and the speed stay as they were.
        if (chosen) {
            self->m_speedIndex = *chosen;
            state.setPlayback(speeds[size_t(*chosen)]);
        }
        // Before the start the picker only stores the speed; the start applies it.
        if (!self->m_firstPlay)
            state.mainPlayerResume();
    });
}

void ListeningTopBar::seekToSlider()
{
    auto &state = testState();
    // The slider counts whole seconds, as set in refresh, so a value of 90 seeks to 1:30.
    state.mainPlayerSeek(std::chrono::seconds(m_slider->value()));
    state.mainPlayerResume();
}

void ListeningTopBar::close()
{
    if (m_rules == TestRules::exam) {
        // Under exam rules the page closes from the callback given to askToLeave, and the guard
        // covers a bar destroyed before it runs.
        QPointer<ListeningTopBar> self(this);
        ExamFlow::askToLeave(this, [self] {
            if (self)
                self->closePage();
        });
        return;
    }
    closePage();
}

void ListeningTopBar::closePage()
{
    if (m_rules == TestRules::exam)
        ExamFlow::leave(); // the sitting is kept where it is, to be resumed
    TestSubmission::refreshQuizLists();
    // The player is disposed before the page goes; closing the page comes last because it still
    // needs this widget.
    testState().mainPlayerDispose();
    TestSubmission::closePage(this);
}

} // namespace quintavel::screens
