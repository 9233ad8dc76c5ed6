/*
 * Moves a full exam from screen to screen. The state lives in the shared fullExam() and
 * testState(); the methods here change it and then swap the page through the navigator. The ask
 * methods open a confirmation first, whose bold action carries on with the step. Moving on to
 * Reading and finishing both check that the right section is being sat, end it in the state, and
 * only then build the next screen.
 */
#include "screens/exam/ExamFlow.h"

#include "screens/exam/ExamResultScreen.h"
#include "screens/test_section/TestPageView.h"
#include "screens/test_section/TestSectionPage.h"
#include "state/FullExam.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/ModalOverlay.h"
#include "ui/Navigator.h"

#include <QLabel>
#include <QPointer>
#include <QSet>

namespace quintavel::screens {

namespace {

using state::fullExam;
using state::testState;

bool sittingIn(core::TestPart section)
{
    // An exam can be in progress without being sat, after it was left, so both are asked.
    // inProgress is tested before it is read through.
    const auto &progress = fullExam().book().inProgress;
    return fullExam().sitting() && progress && progress->section == section;
}

// What the learner had open over the page (a confirmation, an answer sheet) goes with it.
void closeOverlays(const QWidget *context)
{
    for (auto *overlay : ui::ModalOverlay::openOverlays(context))
        overlay->done(ui::ModalOverlay::kDismissed);
}

// Puts `screen` in place of the screen holding `widget`.
void replaceScreenOf(QWidget *widget, QWidget *screen)
{
    // `screen` has no parent yet, so it is deleted here when there is no navigator to take it.
    auto *navigator = ui::Navigator::of(widget);
    if (!navigator) {
        delete screen;
        return;
    }
    // Comes before the screen closes, since the overlays are looked up through a widget on it.
    closeOverlays(widget);
    navigator->closeScreenOf(widget);
    navigator->push(screen);
}

void confirm(QWidget *topBar, const QString &title, const QString &text, std::function<void()> onConfirm)
{
    auto *dialog = new ui::AlertDialog(topBar, title, ui::AlertDialog::contentText(text), false);
    dialog->setObjectName(QStringLiteral("examConfirmation"));
    dialog->addAction(QStringLiteral("ยืนยัน"), std::move(onConfirm), ui::AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

QString unansweredText(int count)
{
    return count > 0 ? QStringLiteral("ยังไม่ได้ตอบ %1 ข้อ").arg(count) : QStringLiteral("ตอบครบทุกข้อแล้ว");
}

} // namespace

void ExamFlow::openSection(ui::Navigator *navigator, QWidget *replacing)
{
    if (!navigator)
        return;
    if (replacing)
        navigator->closeScreenOf(replacing);
    navigator->push(new TestSectionPage(TestRules::exam));
}

int ExamFlow::unanswered(const QWidget *topBar)
{
    auto *navigator = ui::Navigator::of(topBar);
    QWidget *page = navigator ? navigator->screenOf(topBar) : nullptr;
    auto *view = page ? page->findChild<TestPageView *>() : nullptr;
    if (!view)
        return 0;
    QSet<QString> answered;
    // Answers are matched to questions by title. With titles A, B and C on the page and answers
    // for A and C, the count below comes to 1; answers to questions not on this page change
    // nothing.
    for (const auto &entry : testState().userAnswers) {
        if (entry.is_object() && entry.contains("title") && entry["title"].is_string())
            answered.insert(QString::fromStdString(entry["title"].get<std::string>()));
    }
    int count = 0;
    for (const QString &title : view->questionTitles())
        count += answered.contains(title) ? 0 : 1;
    return count;
}

void ExamFlow::askToReading(QWidget *topBar)
{
    // The dialog may outlast the bar, so the action checks it through a QPointer before going on.
    QPointer<QWidget> bar(topBar);
    confirm(topBar, QStringLiteral("ไปส่วน Reading"),
            unansweredText(unanswered(topBar)) + QStringLiteral(" เมื่อไปส่วน Reading แล้วจะกลับมาส่วน Listening ไม่ได้อีก"),
            [bar] {
                if (bar)
                    toReading(bar);
            });
}

void ExamFlow::toReading(QWidget *topBar)
{
    // Does nothing unless Listening is being sat, so a late press cannot end another section.
    if (!sittingIn(core::TestPart::listening))
        return;
    testState().mainPlayerDispose(); // the recording stops with its section
    // The page built next is told only the rules, not the section, so the state has to move on
    // first.
    fullExam().endListening();
    replaceScreenOf(topBar, new TestSectionPage(TestRules::exam));
}

void ExamFlow::askToFinish(QWidget *topBar, std::function<void()> finish)
{
    confirm(topBar, QStringLiteral("ส่งข้อสอบ"),
            unansweredText(unanswered(topBar)) + QStringLiteral(" เมื่อส่งแล้วจะแก้คำตอบไม่ได้"), std::move(finish));
}

void ExamFlow::finish(QWidget *topBar)
{
    // Only a sitting in Reading can be finished; in Listening the call has no effect.
    if (!sittingIn(core::TestPart::reading))
        return;
    fullExam().endReading();
    replaceScreenOf(topBar, new ExamResultScreen);
}

void ExamFlow::askToLeave(QWidget *topBar, std::function<void()> leave)
{
    auto *dialog = new ui::AlertDialog(topBar, QStringLiteral("ออกจากการสอบ?"),
                                       ui::AlertDialog::contentText(QStringLiteral("เวลาสอบยังเดินต่อ")), false);
    dialog->setObjectName(QStringLiteral("examLeaveConfirmation"));
    dialog->addAction(QStringLiteral("ออกจากการสอบ"), std::move(leave), ui::AlertDialog::ActionStyle::Bold);
    dialog->addAction(QStringLiteral("สอบต่อ"));
    dialog->open();
}

void ExamFlow::leave()
{
    fullExam().leave();
}

qint64 ExamFlow::startReadingClock(int seconds)
{
    return fullExam().startReadingClock(seconds);
}

int ExamFlow::secondsUntil(qint64 deadline)
{
    return state::FullExam::secondsUntil(deadline);
}

} // namespace quintavel::screens
