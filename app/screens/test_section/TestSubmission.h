#pragma once

// What the Listening and Reading top bars do at "submit" and at close: the results
// screen over the page, the review, the saved attempt with its message, the quiz
// refreshes, and closing the page.

#include "screens/common/QueuedWriteNotice.h"
#include "state/AnswerAttempt.h"

#include <QString>

class QWidget;

namespace quintavel::screens {

class TestSubmission {
public:
    enum class Section { listening, reading };

    // One submitted attempt, saved through the outbox.
    using Attempt = state::AnswerAttempt;

    static constexpr const char *savedText = "บันทึกคำตอบสำเร็จ";
    static constexpr const char *notSavedText = "บันทึกคำตอบไม่สำเร็จ";
    static constexpr const char *retryText = "ลองอีกครั้ง";
    // A save that waits in the outbox is no failure: it says so calmly.
    static constexpr const char *queuedText = QueuedWriteNotice::text;
    static constexpr const char *sendNowText = QueuedWriteNotice::sendNowText;

    // The attempt the test state holds, for the given section.
    static Attempt currentAttempt(Section section);

    // Opens the results over the page, turns the page into the review and saves the
    // attempt (a practice-only attempt is not sent); the outcome shows as a message bar
    // in the window.
    static void submit(QWidget *topBar, Section section);
    // Keeps `attempt` in the outbox and shows how its first send went: saved; kept on
    // this computer to go when the server can be reached (with "send now"), and then
    // saved once it arrives; or refused. A practice-only attempt is not sent.
    static void save(QWidget *window, Attempt attempt);

    // After a finished quiz, the quiz lists the learner returns to are read again.
    static void refreshQuizLists();
    // Closes the screen holding `topBar` (the test page or a quiz page).
    static void closePage(QWidget *topBar);
};

} // namespace quintavel::screens
