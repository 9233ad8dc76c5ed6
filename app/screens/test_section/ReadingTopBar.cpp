/*
 * Runs the countdown of a Reading attempt and ends the attempt on submit or, under exam rules, at
 * zero. Two flags hold the clock's states: not started, running and paused. Each tick writes the
 * remaining time into the shared test state, from which a practice attempt is taken at submit, so
 * the clock is stopped before that. The ticker is shared through the same state, and a change of
 * that state redraws the bar through refresh.
 */
#include "screens/test_section/ReadingTopBar.h"

#include "core/Ticker.h"
#include "core/TimeText.h"
#include "screens/exam/ExamFlow.h"
#include "screens/test_section/SubmitButton.h"
#include "screens/test_section/TestSubmission.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/IconButton.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <chrono>

namespace quintavel::screens {

namespace {

using state::testState;

QString clockText(int seconds)
{
    return core::timeDurationToString(std::chrono::seconds(seconds));
}

} // namespace

ReadingTopBar::ReadingTopBar(int countdownSeconds, QWidget *parent, TestRules rules)
    : QWidget(parent), m_rules(rules), m_countdownSeconds(countdownSeconds)
{
    setObjectName(QStringLiteral("readingTopBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#readingTopBar { background: white; border-bottom: 1px solid %1; }")
                      .arg(ui::Colors::divider.name()));
    setFixedHeight(bandHeight);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 50, 10, 0);
    row->setAlignment(Qt::AlignTop);
    m_close = new ui::IconButton(QStringLiteral("close"), QStringLiteral("close"), QStringLiteral("closeButton"), this,
                                 Qt::black, 30);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    row->addSpacing(15);
    m_submit = new SubmitButton(this);
    row->addWidget(m_submit, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_clock = new QLabel(this);
    m_clock->setObjectName(QStringLiteral("clock"));
    QFont clockFont(ui::Theme::family);
    clockFont.setPixelSize(21);
    clockFont.setWeight(QFont::Bold);
    m_clock->setFont(clockFont);
    m_clock->setStyleSheet(QStringLiteral("color: black;"));
    row->addWidget(m_clock, 0, Qt::AlignVCenter);
    m_clockButton = new ui::IconButton(QStringLiteral("play-circle"), QStringLiteral("start clock"),
                                       QStringLiteral("clockButton"), this, Qt::black, 30);
    row->addWidget(m_clockButton, 0, Qt::AlignVCenter);

    connect(m_close, &QToolButton::clicked, this, &ReadingTopBar::close);
    connect(m_submit, &QPushButton::clicked, this, &ReadingTopBar::submit);
    connect(m_clockButton, &QToolButton::clicked, this, &ReadingTopBar::clockButtonPressed);
    connect(&testState(), &state::TestAndQuizProvider::changed, this, &ReadingTopBar::refresh);
    if (m_rules == TestRules::exam) {
        // The exam's clock: running from the moment the section opens, never paused.
        m_clockButton->hide();
        // The member is declared as a plain QPushButton, which has no setLabel; the cast holds
        // because this constructor created it as a SubmitButton.
        static_cast<SubmitButton *>(m_submit)->setLabel(QStringLiteral("ส่งข้อสอบ"));
        // In any other status, such as a section opened for its answers, the bar shows the given
        // seconds and starts no clock.
        if (testState().testStatus == core::TestStatus::newTest) {
            m_timerStarted = true;
            // A positive deadline replaces the starting seconds at once. With 0 the given seconds
            // stand, and tick falls back to counting down by one.
            m_deadline = ExamFlow::startReadingClock(m_countdownSeconds);
            if (m_deadline > 0)
                m_countdownSeconds = ExamFlow::secondsUntil(m_deadline);
            // The time fields hold the clock's reading from the first moment, not after a tick.
            recordTimeLeft();
            startClock();
        }
    }
    refresh();
}

// This is also the slot for the test state's changed signal, so it must only read that state:
// raising the signal from here would call it again without end.
void ReadingTopBar::refresh()
{
    m_submit->setVisible(testState().testStatus == core::TestStatus::newTest);
    m_clock->setText(clockText(m_countdownSeconds));
    m_clock->setAccessibleName(m_clock->text());
    if (m_timerRunning) {
        m_clockButton->setIcon(QStringLiteral("pause-circle"), ui::Colors::error);
        m_clockButton->setAccessibleName(QStringLiteral("pause clock"));
    } else {
        m_clockButton->setIcon(QStringLiteral("play-circle"), Qt::black);
        m_clockButton->setAccessibleName(QStringLiteral("start clock"));
    }
}

void ReadingTopBar::clockButtonPressed()
{
    // The started flag stays true through a pause, so a paused clock resumes without the dialog.
    if (!m_timerStarted)
        openStartDialog();
    else if (m_timerRunning)
        pauseClock();
    else
        startClock();
}

void ReadingTopBar::openStartDialog()
{
    auto *dialog = new ui::AlertDialog(
        this, QStringLiteral("เริ่มทำข้อสอบ"),
        ui::AlertDialog::contentText(QStringLiteral("นาฬิกาจะเริ่มจับเวลาหลังจากกดปุ่ม เริ่มทำข้อสอบ")), false);
    dialog->setObjectName(QStringLiteral("startDialog"));
    // The guarded pointer turns null if the bar is destroyed before the button is pressed; the
    // action then does nothing instead of touching a dead object.
    QPointer<ReadingTopBar> self(this);
    dialog->addAction(QStringLiteral("เริ่มทำข้อสอบ"), [self] {
        if (!self)
            return;
        self->m_timerStarted = true;
        self->startClock();
    }, ui::AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// The remaining seconds are left as they are, so a clock paused at 3000 goes on from 3000. Both
// the first start and a restart after a pause come through here.
void ReadingTopBar::startClock()
{
    // Only the not-started and paused states start a timer, so there is never a second one.
    cancelTimer();
    m_timerRunning = true;
    m_timer = core::Ticker::create(this);
    connect(m_timer, &core::Ticker::tick, this, &ReadingTopBar::tick);
    m_timer->start(1000);
    // The test state holds the ticker too, so whatever replaces or stops m_timer must also update
    // this pointer; cancelTimer clears both.
    testState().readingTimer = m_timer;
    refresh();
}

void ReadingTopBar::pauseClock()
{
    cancelTimer();
    m_timerRunning = false;
    refresh();
}

void ReadingTopBar::cancelTimer()
{
    if (m_timer) {
        m_timer->stop();
        // Deletion is deferred because tick calls this at zero, while the ticker is still emitting
        // its signal. The running flag is left to the callers, which is how the pause icon can
        // stay after the time has run out.
        m_timer->deleteLater();
    }
    m_timer = nullptr;
    testState().readingTimer = nullptr;
}

void ReadingTopBar::tick()
{
    auto &state = testState();
    // The test comes before the countdown: a practice clock at 1 goes to 0 on one tick and is
    // drawn, and the next tick finds it below 1 and ends the run. Zero therefore stays on screen
    // for one interval.
    if (m_countdownSeconds < 1) {
        // Run out: the timer stops, the pause icon stays, the learner may still answer.
        cancelTimer();
        // The last counted tick left this at yes, so it is changed before the exam is finished.
        state.userOnTimeReading = core::UserOnTimeReading::no;
        if (m_rules == TestRules::exam)
            ExamFlow::finish(this); // time is up: the exam ends with the answers given
        return;
    }
    // Under exam rules the clock reads the deadline, so a tick missed while the computer
    // slept still counts; otherwise it counts its ticks, pauses included.
    m_countdownSeconds = m_deadline > 0 ? ExamFlow::secondsUntil(m_deadline) : m_countdownSeconds - 1;
    recordTimeLeft();
    refresh();
}

// Both time fields hold the remaining time, timeLeft as a bare number of seconds ("90" for 90) and
// timeUse as the clock text.
void ReadingTopBar::recordTimeLeft()
{
    auto &state = testState();
    state.timeLeft = QString::number(m_countdownSeconds);
    state.timeUse = clockText(m_countdownSeconds);
    state.userOnTimeReading = core::UserOnTimeReading::yes;
}

void ReadingTopBar::submit()
{
    if (m_rules == TestRules::exam) {
        QPointer<ReadingTopBar> self(this);
        // The clock runs on while the question is open and is stopped only once the learner
        // confirms, so asking and then going back gains no time.
        ExamFlow::askToFinish(this, [self] {
            if (!self)
                return;
            self->cancelTimer();
            ExamFlow::finish(self);
        });
        return;
    }
    // The attempt is sent with the time data as they stand at the press.
    if (m_timerStarted) {
        cancelTimer();
        m_timerRunning = false;
        m_timerStarted = false;
    }
    // TestSubmission::submit moves the status from newTest to justFinished, so the refresh after
    // it hides the submit button.
    TestSubmission::submit(this, TestSubmission::Section::reading);
    refresh();
}

void ReadingTopBar::close()
{
    if (m_rules == TestRules::exam) {
        QPointer<ReadingTopBar> self(this);
        ExamFlow::askToLeave(this, [self] {
            if (self)
                self->closePage();
        });
        return;
    }
    closePage();
}

// The lists are refreshed while the page is still in place, and the ticker is stopped before the
// page goes. Closing comes last because it can end the life of this bar, after which no member may
// be used.
void ReadingTopBar::closePage()
{
    if (m_rules == TestRules::exam)
        ExamFlow::leave(); // the sitting is kept with its deadline, to be resumed
    TestSubmission::refreshQuizLists();
    if (m_timerStarted)
        cancelTimer();
    TestSubmission::closePage(this);
}

} // namespace quintavel::screens
