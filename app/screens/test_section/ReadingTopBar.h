#pragma once

// The band over a Reading test or quiz: close, submit and the countdown clock that the
// learner starts through a dialog, may pause and restart, and that stops at zero
// marking the attempt as over time. Under exam rules the clock runs from the start and
// cannot be paused, "ส่งข้อสอบ" ends the exam after a confirmation, and so does zero.

#include "screens/test_section/TestRules.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quintavel::core { class Ticker; }
namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

class ReadingTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int bandHeight = 150;

    // `countdownSeconds`: the seconds left when the clock starts.
    explicit ReadingTopBar(int countdownSeconds, QWidget *parent = nullptr, TestRules rules = TestRules::practice);

    int countdownSeconds() const { return m_countdownSeconds; }
    bool timerStarted() const { return m_timerStarted; }
    bool timerRunning() const { return m_timerRunning; }

private:
    void refresh();
    void clockButtonPressed();
    void openStartDialog();
    void startClock();
    void pauseClock();
    void cancelTimer();
    void tick();
    // The clock's reading into the test state, as the record and the snapshot take it.
    void recordTimeLeft();
    void submit();
    void close();
    void closePage();

    TestRules m_rules;
    int m_countdownSeconds;
    qint64 m_deadline = 0; // under exam rules, when Reading ends (ms since 1970 UTC)
    bool m_timerStarted = false;
    bool m_timerRunning = false;
    QPointer<core::Ticker> m_timer;

    ui::IconButton *m_close;
    QPushButton *m_submit;
    QLabel *m_clock;
    ui::IconButton *m_clockButton;
};

} // namespace quintavel::screens
