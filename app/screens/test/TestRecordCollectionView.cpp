/*
 * Turns a list of answer records into cards and runs what can be done with each. The scores and
 * the time line are worked out while the cards are built, using the shared test state, so the
 * section must be selected before construction. A tap leads to the record dialog, which either
 * loads the record into the test state and pushes a review screen, or goes on to a confirmation
 * and an asynchronous delete. Dialogs and screens may disappear in between, so the callbacks hold
 * guarded pointers and their own copy of the record.
 */
#include "screens/test/TestRecordCollectionView.h"

#include "screens/test_section/TestSectionPage.h"
#include "screens/test_section/results/ScoreEachPart.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"
#include "state/TestAndQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/CardButton.h"
#include "ui/Navigator.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QPushButton>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// An invalid colour, the default, keeps the colour the text role gives; only a valid one adds a
// style sheet.
QLabel *recordLine(const QString &text, ui::TextRole role, const QColor &color = QColor())
{
    auto *label = ui::Theme::apply(new QLabel(text), role);
    label->setWordWrap(true);
    if (color.isValid())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

} // namespace

TestRecordCollectionView::TestRecordCollectionView(const core::ActualTestTitleDataModel &entry,
                                                   QList<core::AnswerRecordModel> records, QWidget *parent)
    : QScrollArea(parent), m_entry(entry), m_records(std::move(records))
{
    setObjectName("TestRecordCollectionView");
    auto *layout = ui::scrollColumn(this);

    if (m_records.isEmpty()) {
        // An empty list, said plainly, so the learner does not wait for cards.
        auto *empty = recordLine(QStringLiteral("ยังไม่มีบันทึกคำตอบ"), ui::TextRole::BodyLarge, ui::Colors::mutedText);
        empty->setObjectName("noRecords");
        empty->setAlignment(Qt::AlignCenter);
        layout->addWidget(empty);
    }
    const auto &test = state::testState();
    for (const auto &record : m_records) {
        // A score that cannot be calculated leaves the number out, and a missing total counts as
        // 0, so the card is still shown and can still be opened or deleted.
        const QString score = test.calculateScore(record.lisofscore).value_or(QString());
        const int correct = test.calculateTotalCorrect(record.lisofscore).value_or(0);
        const QString scoreText = score + QStringLiteral(" คะแนน ");
        const QString moment = savingMoment(record.timestamp);
        auto *card = new ui::CardButton(scoreText + QLatin1Char(' ') + moment);
        card->setObjectName("recordCard");
        card->contentLayout()->addWidget(recordLine(scoreText, ui::TextRole::TitleMedium));
        card->contentLayout()->addWidget(
            recordLine(QStringLiteral("จำนวนข้อถูก ") + QString::number(correct), ui::TextRole::BodyMedium));
        // Listening yields no time line, so its cards go straight from the number right to the
        // saving moment.
        if (auto time = timeLine(record))
            card->contentLayout()->addWidget(recordLine(time->text, ui::TextRole::BodyMedium, time->color));
        card->contentLayout()->addWidget(recordLine(moment, ui::TextRole::BodyMedium, ui::Colors::mutedText));
        // The record is captured by value because the loop variable is gone by the time of the
        // tap.
        connect(card, &QAbstractButton::clicked, this, [this, record] { openRecordDialog(record); });
        layout->addWidget(card);
    }
    layout->addStretch();
}

// Surrounding spaces are dropped before parsing. For example " 90000 " is 90 seconds after the
// epoch, 00:01:30 UTC, which reads "1970-01-01 07:01:30" on a machine set to UTC+7.
QString TestRecordCollectionView::savingMoment(const std::optional<QString> &timestamp)
{
    bool ok = false;
    // With no timestamp the parse never runs and ok stays false, so absent and unreadable values
    // take the same way out below.
    const qint64 ms = timestamp ? timestamp->trimmed().toLongLong(&ok) : 0;
    if (!ok)
        return {};
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The section comes from the test state, not from the record. The stored on-time text then picks
// one of three lines: the yes value, the no value, and a fallback for everything else, including a
// missing value.
std::optional<RecordTimeLine> TestRecordCollectionView::timeLine(const core::AnswerRecordModel &record)
{
    if (state::testState().testPart != core::TestPart::reading)
        return std::nullopt;
    const QString onTime = record.timeUse.userOnTime.value_or(QString());
    // A missing time is written as the word "null" inside the sentence, so the line keeps its
    // shape.
    const QString left = record.timeUse.timeUse.value_or(QStringLiteral("null"));
    const QString expected = record.timeUse.expectedTime.value_or(QStringLiteral("null"));
    if (onTime == QLatin1String("UserOnTimeReading.yes"))
        return RecordTimeLine{QStringLiteral("เวลาที่เหลือ = ") + left + QStringLiteral(" นาที -> น้อยกว่าเวลาที่กำหนด( ")
                                  + expected + QStringLiteral(" นาที )"),
                              ui::Colors::success};
    if (onTime == QLatin1String("UserOnTimeReading.no"))
        return RecordTimeLine{QStringLiteral("เวลาที่เหลือ = ") + left + QStringLiteral(" นาที -> มากกว่าเวลาที่กำหนด( ")
                                  + expected + QStringLiteral(" นาที )"),
                              ui::Colors::error};
    return RecordTimeLine{QStringLiteral("ไม่ได้กดจับเวลา"), ui::Colors::primary};
}

void TestRecordCollectionView::openRecordDialog(const core::AnswerRecordModel &record)
{
    QPointer<TestRecordCollectionView> self(this);
    // Looked up now, while this view is surely alive; the actions run later and check the guarded
    // pointer before pushing.
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    auto *dialog = new ui::AlertDialog(this, QStringLiteral("ดูบันทึก หรือลบบันทึก"), nullptr, false);
    dialog->setActionsVertical(true);
    dialog->addAction(QStringLiteral("ดูบันทึกคำตอบ"), [navigator, record] {
        auto &test = state::testState();
        // Any status other than newTest makes the choices show their marks and ignore taps, so
        // looking at a record cannot change its answers.
        test.testStatus = core::TestStatus::onlySeeAnswer;
        // Clear before copying: in the reverse order the record's answers could be wiped again
        // before the review page reads them.
        test.clearUserAnswer();
        test.userAnswers = record.lisofanswer;
        if (navigator)
            navigator->push(new TestSectionPage);
    }, ui::AlertDialog::ActionStyle::Primary);
    dialog->addAction(QStringLiteral("ดูคะแนนแต่ละพาร์ท"), [navigator, record] {
        auto &test = state::testState();
        test.testStatus = core::TestStatus::onlySeeAnswer;
        test.clearUserAnswer();
        // The score screen is given the record's scores, where the action above hands over its
        // answers.
        test.userScores = record.lisofscore;
        if (navigator)
            navigator->push(new ScoreEachPart);
    }, ui::AlertDialog::ActionStyle::Primary);
    dialog->addAction(QStringLiteral("ลบบันทึกคำตอบ"), [self, record] {
        if (self)
            self->confirmDelete(record);
    }, ui::AlertDialog::ActionStyle::Primary);
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// Opened from the record dialog's delete action. The guarded pointer to this dialog travels on to
// deleteRecord, which closes it once the work is done.
void TestRecordCollectionView::confirmDelete(const core::AnswerRecordModel &record)
{
    QPointer<TestRecordCollectionView> self(this);
    auto *dialog = new ui::AlertDialog(this, QStringLiteral("ยืนยันการลบบันทึก"), nullptr, false);
    QPointer<QWidget> confirmation(dialog);
    // The confirmation stays until the delete and the re-read have answered.
    const int confirm = dialog->addAction(QStringLiteral("ยืนยัน"), [self, record, confirmation] {
        if (self)
            self->deleteRecord(record, confirmation);
    }, ui::AlertDialog::ActionStyle::Primary, false);
    // addAction returns the index of the button it made, and that index finds the button again
    // here.
    dialog->actionButton(confirm)->setObjectName("confirmDelete");
    dialog->addAction(QStringLiteral("ยกเลิก"));
    dialog->open();
}

// Started without being awaited, so it takes its arguments by value: they live in the coroutine
// while it is suspended. After the first co_await it uses only locals and guarded pointers, never
// a member, because this view may have been replaced or closed by then.
QCoro::Task<void> TestRecordCollectionView::deleteRecord(core::AnswerRecordModel record, QPointer<QWidget> confirmation)
{
    QPointer<ui::Navigator> navigator = ui::Navigator::of(this);
    // Remembers which screen was on top when the delete began, for the check before the pop.
    QPointer<QWidget> recordsScreen = navigator ? navigator->top() : nullptr;
    // The loop ends at the first index without a button, so the cancel button is disabled as well.
    if (auto *dialog = qobject_cast<ui::AlertDialog *>(confirmation.data()))
        for (int i = 0; dialog->actionButton(i); ++i)
            dialog->actionButton(i)->setEnabled(false); // one delete per confirmation
    const QString part = m_entry.rcOrLCID.value_or(QString());
    auto &records = state::Providers::get<state::RecordAnswerProvider>();
    // The order matters: reading again before the delete has finished could bring the deleted
    // record back into the list.
    co_await records.deleteAnswerInCloud(part, record.timestamp.value_or(QString()));
    co_await records.getAnswerFromCloud(part);
    // The dialog may be gone after the waits; the cast of a null pointer is null and the close is
    // skipped.
    if (auto *dialog = qobject_cast<ui::AlertDialog *>(confirmation.data()))
        dialog->done(1);
    // Leaves the records screen only if it is still the top one. If the learner has moved on
    // meanwhile, a pop would close some other screen.
    if (navigator && recordsScreen && navigator->top() == recordsScreen)
        navigator->pop();
}

} // namespace quintavel::screens
