/*
 * Offers the ways to take a test and sets up the shared test state for the one chosen before its
 * page is pushed. Resuming is offered only when the stored snapshot belongs to this test. The
 * handlers run after show() has returned, so they hold the navigator and the dialog through
 * QPointers and test them before use.
 */
#include "screens/test/TestMethodDialog.h"

#include "screens/quiz_from_test/QuizFromTestScreen.h"
#include "screens/test_section/TestSectionPage.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/Navigator.h"

#include <QPointer>

namespace quintavel::screens {

// The new attempt is started first, and the values set after it, including the restored answers
// and scores, build on that. A snapshot without answers or scores gives empty arrays.
void TestMethodDialog::prepareFullTest(bool resume)
{
    auto &test = state::testState();
    test.startNewAttempt();
    test.actionType = core::ActionType::test;
    test.isResume = resume;
    if (resume) {
        // Copies: the lists are the test state's own from here on.
        test.userAnswers = test.cachedTest.realTestUserAnswer.value_or(core::Json::array());
        test.userScores = test.cachedTest.realTestUserScore.value_or(core::Json::array());
    }
}

void TestMethodDialog::show(QWidget *context, const core::ActualTestTitleDataModel &entry)
{
    auto &test = state::testState();
    QPointer<ui::Navigator> navigator = ui::Navigator::of(context);
    auto *dialog = new ui::AlertDialog(context, QStringLiteral("เลือกวิธีทำข้อสอบ"), nullptr, false);
    dialog->setActionsVertical(true);
    auto openTestPage = [navigator] {
        if (navigator)
            navigator->push(new TestSectionPage);
    };
    // Both titles must be present and equal; two missing titles don't count as a match.
    if (test.cachedTest.title && entry.title && *test.cachedTest.title == *entry.title) {
        dialog->addAction(QStringLiteral("ทำข้อสอบที่ค้างไว้"), [openTestPage] {
            prepareFullTest(true);
            openTestPage();
        }, ui::AlertDialog::ActionStyle::Primary);
    }
    // Stays open beneath the test page, and is there again when the learner comes back:
    // the overlay steps aside while a screen above the detail is shown.
    QPointer<QWidget> detailScreen = navigator ? navigator->top() : nullptr;
    QPointer<ui::AlertDialog> guard(dialog);
    dialog->addAction(QStringLiteral("ทำทีเดียว 100 ข้อ"), [openTestPage, navigator, detailScreen, guard] {
        prepareFullTest(false);
        if (guard)
            guard->hide();
        openTestPage();
        if (!navigator || !guard)
            return;
        // The dialog is the connection's context object, so the connection ends with it. The
        // dialog returns only when the screen that was on top at its opening is on top again, not
        // for changes between the screens above it.
        QObject::connect(navigator, &ui::Navigator::changed, guard, [navigator, detailScreen, guard] {
            if (guard && navigator && detailScreen && navigator->top() == detailScreen && !guard->isVisible()) {
                guard->show();
                guard->raise();
            }
        });
    }, ui::AlertDialog::ActionStyle::Primary, false);
    dialog->addAction(QStringLiteral("แบ่งทำแบบควิซ"), [navigator, entry] {
        // Set before the push, so the quiz screen is constructed with the action type already in
        // place.
        state::testState().actionType = core::ActionType::quizFromTest;
        if (navigator)
            navigator->push(new QuizFromTestScreen(entry, false));
    }, ui::AlertDialog::ActionStyle::Primary);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

} // namespace quintavel::screens
