/*
 * Turns finished quiz records into cards and runs the dialogs behind them. A tap opens a choice
 * dialog, which leads either to the quiz page with the recorded answers or to a second dialog that
 * confirms a delete. Both paths close the screen this view sits in, so what they need afterwards
 * is copied or held in a QPointer beforehand. The mode and answers for the quiz page travel
 * through the shared test state, which is set before that page is made.
 */
#include "screens/quiz/FinishQuizTitleCollectionView.h"

#include "screens/common/CustomDialog.h"
#include "screens/quiz/QuizParts.h"
#include "screens/quiz/QuizSectionPage.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/CardButton.h"
#include "ui/Navigator.h"

#include <QPointer>
#include <algorithm>

namespace quintavel::screens {

namespace {

// With 11, an id of 13 characters gives a card number made of its last two.
constexpr qsizetype kIdPrefix = 11; // the part of a quiz id before its number

using state::testState;

// The parameters are taken by value because they live in the coroutine frame: the caller does not
// wait, and its own strings may be gone when the cloud call returns. Listeners are told after the
// delete has finished, so that they do not read the old record again.
QCoro::Task<void> deleteRecord(QString part, QString quizId)
{
    auto &records = state::Providers::get<state::RecordAnswerProvider>();
    co_await records.deleteQuizAnswerInCloud(part, quizId);
    // The part's quiz list reads the quizzes again when told, and holds the quiz again.
    testState().notifyListeners();
}

} // namespace

FinishQuizTitleCollectionView::FinishQuizTitleCollectionView(std::vector<core::FinishQuizModel> records,
                                                             QWidget *parent)
    : QuizCardGrid(QStringLiteral("ยังไม่มีควิซที่ทำแล้วในพาร์ทนี้"), parent), m_records(std::move(records))
{
    setObjectName("FinishQuizTitleCollectionView");
    for (const auto &record : m_records) {
        auto *card = addCard(cardTitle(record), cardLine(record));
        card->setObjectName("finishedQuizCard");
        // The record is captured by value, so the dialog does not depend on the loop variable.
        connect(card, &QAbstractButton::clicked, this, [this, record] { openDialog(record); });
    }
}

QString FinishQuizTitleCollectionView::cardTitle(const core::FinishQuizModel &record)
{
    // The number follows the prefix; an id too short to hold a prefix is shown whole.
    const QString number = record.id.size() >= kIdPrefix ? record.id.mid(kIdPrefix) : record.id;
    return QStringLiteral("Quiz ") + number;
}

QString FinishQuizTitleCollectionView::cardLine(const core::FinishQuizModel &record)
{
    if (record.data.timestamp.empty())
        return QStringLiteral("ไม่มีบันทึกคำตอบ");
    // The front entry counts as the first attempt; later ones do not change the line. A total that
    // cannot be worked out is shown as 0.
    const auto right = testState().calculateTotalCorrect(record.data.timestamp.front().lisofscore);
    return QStringLiteral("จำนวนข้อถูก ") + QString::number(right.value_or(0));
}

void FinishQuizTitleCollectionView::openDialog(const core::FinishQuizModel &record)
{
    // The dialog's actions run later, when this view may have been replaced by a newer list; the
    // guarded pointer then turns them into no-ops.
    QPointer<FinishQuizTitleCollectionView> self(this);
    const QList<CustomDialog::Action> actions{
        {QStringLiteral("ลบบันทึก"), [self, record] {
             if (self)
                 self->showDeleteDialog(record);
         }},
        {QStringLiteral("ดูบันทึกคำตอบ"), [self, record] {
             if (self)
                 self->seeAnswers(record);
         }, ui::AlertDialog::ActionStyle::Primary},
        {QStringLiteral("ยกเลิก"), {}},
    };
    CustomDialog::showCustomDialog(actions, QStringLiteral("คุณสามารถเข้าทำควิซ หรือจะดูเฉลยละเอียดของควิซอย่างเดียวก็ได้"),
                                   this, QStringLiteral("ทำควิซ หรือดูเฉลย"));
}

void FinishQuizTitleCollectionView::seeAnswers(const core::FinishQuizModel &record)
{
    auto &test = testState();
    test.testStatus = core::TestStatus::onlySeeAnswer;
    // The clearing comes before the recorded answers are put in; the other way round it would wipe
    // them. A record without an attempt leaves the answers cleared.
    test.clearUserAnswer();
    if (!record.data.timestamp.empty())
        test.userAnswers = record.data.timestamp.front().lisofanswer;
    // A quiz the server no longer offers has no page to open: the dialog only closed.
    const auto title = std::find_if(test.quizTitles.begin(), test.quizTitles.end(),
                                    [&](const core::TitlePageDataModel &t) { return t.quizContestID == record.id; });
    if (title == test.quizTitles.end())
        return;
    // A copy, since the iterator points into the shared list, which can change while screens close
    // and open.
    const core::TitlePageDataModel chosen = *title;
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    if (navigator)
        navigator->closeScreenOf(this); // deletes this view
    if (navigator)
        navigator->push(new QuizSectionPage(chosen));
}

void FinishQuizTitleCollectionView::showDeleteDialog(const core::FinishQuizModel &record)
{
    QPointer<FinishQuizTitleCollectionView> self(this);
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    // Read while the dialog is being built, so a later change of part cannot redirect the delete.
    // "Part 3" becomes "Part3".
    const QString part = QuizParts::serverText(testState().quizPart);
    const QList<CustomDialog::Action> actions{
        {QStringLiteral("ลบบันทึก"), [self, navigator, part, id = record.id] {
             if (navigator)
                 navigator->closeScreenOf(self);
             // Started and not awaited. Part and id are copies held by the action, so the delete
             // needs nothing from the closed view.
             deleteRecord(part, id);
         }, ui::AlertDialog::ActionStyle::Primary},
        {QStringLiteral("ยกเลิก"), {}},
    };
    CustomDialog::showCustomDialog(actions, QStringLiteral("ต้องการลบบันทึกใช่หรือไม่"), this, QStringLiteral("ลบบันทึก"));
}

} // namespace quintavel::screens
