#pragma once

// What the Listening and Reading top bars do at "submit" and at close: the results
// screen over the page, the review, the saved attempt with its message, the quiz
// refreshes, and closing the page.

#include "state/AnswerAttempt.h"

#include <QString>

class QWidget;

namespace quintavel::screens {

class TestSubmission {
public:
    enum class Section { listening, reading };

    // One submitted attempt, kept whole so that a failed save can be sent again.
    using Attempt = state::AnswerAttempt;

    static constexpr const char *savedText = "บันทึกคำตอบสำเร็จ";
    static constexpr const char *notSavedText = "บันทึกคำตอบไม่สำเร็จ";
    static constexpr const char *retryText = "ลองอีกครั้ง";

    // The attempt the test state holds, for the given section.
    static Attempt currentAttempt(Section section);

    // Opens the results over the page, turns the page into the review and saves the
    // attempt (a practice-only attempt is not sent); the outcome shows as a 4-second
    // message bar in the window.
    static void submit(QWidget *topBar, Section section);
    // Sends `attempt` and shows its message; a failure offers to send it again. A
    // practice-only attempt is not sent.
    static void save(QWidget *window, Attempt attempt);

    // After a finished quiz, the quiz lists the learner returns to are read again.
    static void refreshQuizLists();
    // Closes the screen holding `topBar` (the test page or a quiz page).
    static void closePage(QWidget *topBar);
};

} // namespace quintavel::screens
