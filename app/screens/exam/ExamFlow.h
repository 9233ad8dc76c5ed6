#pragma once

// The steps of a full exam between screens: the open section's page under exam rules,
// the switch from Listening to Reading, the end with its result screen, and leaving a
// sitting to resume it later. The test state and what is kept belong to state::FullExam.

#include <functional>

class QWidget;

namespace quintavel::ui { class Navigator; }

namespace quintavel::screens {

class ExamFlow {
public:
    // Opens the page of the exam's open section (after FullExam::start or resume), in
    // place of `replacing` (a screen of the stack) when one is given.
    static void openSection(ui::Navigator *navigator, QWidget *replacing = nullptr);

    // "ไปส่วน Reading": a confirmation that counts the questions not answered, then toReading.
    static void askToReading(QWidget *topBar);
    // Listening ends: the recording stops, its record is sent, and Reading opens at once
    // in place of the Listening page, so there is no way back.
    static void toReading(QWidget *topBar);

    // "ส่งข้อสอบ": a confirmation that counts the questions not answered, then `finish`.
    static void askToFinish(QWidget *topBar, std::function<void()> finish);
    // Reading ends: the exam is scored and kept, and its result opens in place of the page.
    static void finish(QWidget *topBar);

    // "X" under exam rules: asks first, since the exam's time goes on, then `leave`.
    static void askToLeave(QWidget *topBar, std::function<void()> leave);
    // The sitting is closed: it is kept as it stands, marked as left, to be resumed.
    static void leave();
    // What the history and the result say of an exam that was left and resumed.
    inline static const QString leftText = QStringLiteral("มีการออกระหว่างสอบ");

    // Reading's clock starts with `seconds` left: the deadline it runs to (kept with the
    // exam; a resumed sitting keeps the one it had).
    static qint64 startReadingClock(int seconds);
    // Whole seconds left until `deadline`.
    static int secondsUntil(qint64 deadline);

    // The questions of the page holding `topBar` that have no answer yet.
    static int unanswered(const QWidget *topBar);
};

} // namespace quintavel::screens
