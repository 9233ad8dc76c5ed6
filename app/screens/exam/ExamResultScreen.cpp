/*
 * Builds the result page once, from the result that the shared full exam holds, and afterwards
 * refreshes only the save state of the two sections. The constructor lays out the total, a card
 * per section and the part scores, then listens for changes of the exam. Each section card stores
 * its save line and retry button in a member row, which the refresh rewrites whenever the exam
 * changes. A retry press goes back to the shared exam, keyed by start time and section. A review
 * press loads one section into the shared test state and opens the test page on it.
 */
#include "screens/exam/ExamResultScreen.h"

#include "screens/exam/ExamFlow.h"

#include "core/TimeText.h"
#include "screens/test_section/TestSectionPage.h"
#include "screens/test_section/TestSubmission.h"
#include "screens/test_section/results/PartScoreList.h"
#include "state/FullExam.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/ScrollColumn.h"
#include "ui/SurfaceCard.h"
#include "ui/Theme.h"
#include "ui/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <chrono>

namespace quintavel::screens {

namespace {

using state::fullExam;

QString sectionName(core::TestPart section)
{
    return section == core::TestPart::reading ? QStringLiteral("Reading") : QStringLiteral("Listening");
}

// Returns a reference into the given result, so it is good only as long as that result is. Any
// section other than reading gives the listening record, the same fallback as in sectionName.
const core::ExamSectionRecord &recordOf(const state::FullExam::Result &result, core::TestPart section)
{
    return section == core::TestPart::reading ? result.exam.reading : result.exam.listening;
}

} // namespace

// Needs the result to be in place before the screen is built. Without one, only a short message is
// shown and the change signal is not connected, so a result that arrives later does not fill this
// screen.
ExamResultScreen::ExamResultScreen(QWidget *parent) : ui::PlainScreen(QStringLiteral("ผลสอบเสมือนจริง"), nullptr, parent)
{
    setObjectName(QStringLiteral("ExamResultScreen"));
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("examResult"));
    auto *column = ui::scrollColumn(area);
    setBody(area);
    const auto &result = fullExam().result();
    if (!result) {
        column->addWidget(ui::wrappedLabel(QStringLiteral("ไม่มีผลสอบ"), ui::TextRole::TitleMedium));
        column->addStretch(1);
        return;
    }

    auto *totalCard = new ui::SurfaceCard(QStringLiteral("examTotalCard"));
    totalCard->column()->addWidget(ui::wrappedLabel(QStringLiteral("คะแนนรวม"), ui::TextRole::TitleMedium), 0, Qt::AlignHCenter);
    // Each section is shown out of 495, so the two together give the 990 written here.
    m_total = ui::wrappedLabel(QStringLiteral("%1 / 990").arg(result->exam.total()), ui::TextRole::TitleLarge,
                               QStringLiteral("examTotal"));
    // The role's font is copied, enlarged and set back, so the family and weight of the role stay
    // while the size becomes 48 pixels.
    QFont big = m_total->font();
    big.setPixelSize(48);
    m_total->setFont(big);
    m_total->setAlignment(Qt::AlignCenter);
    totalCard->column()->addWidget(m_total);
    column->addWidget(totalCard);

    auto *sections = new QHBoxLayout;
    sections->setSpacing(ui::Spacing::m);
    // Equal stretch factors keep the two cards the same width whatever their texts.
    sections->addWidget(sectionCard(core::TestPart::listening), 1);
    sections->addWidget(sectionCard(core::TestPart::reading), 1);
    column->addLayout(sections);

    column->addWidget(ui::wrappedLabel(QStringLiteral("คะแนนแต่ละพาร์ท"), ui::TextRole::TitleMedium));
    auto *parts = new QHBoxLayout;
    parts->setSpacing(ui::Spacing::m);
    parts->addWidget(new PartScoreList(PartScoreTally::listening(result->listeningScores)), 1, Qt::AlignTop);
    parts->addWidget(new PartScoreList(PartScoreTally::reading(result->readingScores)), 1, Qt::AlignTop);
    column->addLayout(parts);
    column->addStretch(1);

    // Connected only after both section cards exist, because showSaves writes through the label
    // and button pointers that sectionCard fills in. The direct call below gives the save lines
    // their first text without waiting for a change.
    connect(&fullExam(), &state::FullExam::changed, this, &ExamResultScreen::showSaves);
    showSaves();
}

// Builds one section's card and fills in that section's save row as a side effect. It dereferences
// the result unchecked, so it may be called only after the constructor has found one. Object names
// start with the lower-case section name, for example "readingScaled" and "listeningScaled", which
// keeps the two cards' widgets apart.
QWidget *ExamResultScreen::sectionCard(core::TestPart section)
{
    const auto &result = *fullExam().result();
    const auto &record = recordOf(result, section);
    const QString name = sectionName(section);
    auto *card = new ui::SurfaceCard(name.toLower() + QStringLiteral("ResultCard"));
    auto *column = card->column();
    column->addWidget(ui::wrappedLabel(name, ui::TextRole::TitleMedium));
    column->addWidget(ui::wrappedLabel(QStringLiteral("%1 / 495").arg(record.score.scaled), ui::TextRole::TitleLarge,
                                       name.toLower() + QStringLiteral("Scaled")));
    column->addWidget(ui::wrappedLabel(QStringLiteral("ตอบถูก %1 ข้อ").arg(record.score.correct), ui::TextRole::BodyMedium));
    column->addWidget(ui::wrappedLabel(QStringLiteral("ระดับ CEFR: ") + core::cefrText(record.score.level), ui::TextRole::BodyLarge,
                                       name.toLower() + QStringLiteral("Cefr")));
    if (section == core::TestPart::reading) {
        // The seconds are turned into clock text to sit beside the fixed limit. A full Reading
        // section is 75 minutes, that is 4500 seconds, which is the 01:15:00 in the label.
        const QString used = core::timeDurationToString(std::chrono::seconds(result.exam.readingSecondsUsed));
        column->addWidget(ui::wrappedLabel(QStringLiteral("เวลาที่ใช้ ") + used + QStringLiteral(" จาก 01:15:00"),
                                           ui::TextRole::BodyMedium, QStringLiteral("readingTimeUsed")));
        if (result.exam.leftDuringExam)
            column->addWidget(ui::wrappedLabel(ExamFlow::leftText, ui::TextRole::BodyMedium, QStringLiteral("examLeftDuring")));
    }

    // A reference, not a copy: the widgets made below must end up in the member for showSaves and
    // the accessors to find them. The line starts empty and gets its text from showSaves.
    SaveRow &save = section == core::TestPart::reading ? m_readingSave : m_listeningSave;
    auto *saveRow = new QHBoxLayout;
    save.line = ui::wrappedLabel(QString(), ui::TextRole::BodyMedium, name.toLower() + QStringLiteral("SaveLine"));
    saveRow->addWidget(save.line, 1);
    save.retry = new ui::PillButton(QString::fromUtf8(TestSubmission::retryText), ui::Colors::error);
    save.retry->setObjectName(name.toLower() + QStringLiteral("Retry"));
    // Both cards have a button with the same visible text, so the section name is added for screen
    // readers to tell them apart.
    save.retry->setAccessibleName(QString::fromUtf8(TestSubmission::retryText) + QLatin1Char(' ') + name);
    save.retry->setFixedHeight(36);
    saveRow->addWidget(save.retry);
    column->addLayout(saveRow);
    // Start time and section together name the record to send. The time is copied into the
    // handler, so a later press does not depend on a reference into the result.
    const qint64 startedAt = result.exam.startedAt;
    connect(save.retry, &QPushButton::clicked, this, [startedAt, section] { fullExam().retry(startedAt, section); });

    auto *review = new ui::PillButton(QStringLiteral("ดูเฉลย ") + name, ui::Colors::primary);
    review->setObjectName(name.toLower() + QStringLiteral("Review"));
    review->setFixedHeight(40);
    connect(review, &QPushButton::clicked, this, [this, section] { openReview(section); });
    column->addWidget(review);
    return card;
}

// Null when the screen was built without a result, since no section card was made then. The same
// holds for retryButton.
QLabel *ExamResultScreen::saveLine(core::TestPart section) const
{
    return section == core::TestPart::reading ? m_readingSave.line : m_listeningSave.line;
}

QPushButton *ExamResultScreen::retryButton(core::TestPart section) const
{
    return section == core::TestPart::reading ? m_readingSave.retry : m_listeningSave.retry;
}

// Brings both save rows in line with the exam's present state. It runs once at the end of the
// constructor and again on every change signal, and it changes only existing widgets, so the
// scores and the scroll position are left alone.
void ExamResultScreen::showSaves()
{
    const auto &result = fullExam().result();
    if (!result)
        return;
    for (const auto section : {core::TestPart::listening, core::TestPart::reading}) {
        const SaveRow &row = section == core::TestPart::reading ? m_readingSave : m_listeningSave;
        const auto &record = recordOf(*result, section);
        const bool sending = fullExam().sending(result->exam.startedAt, section);
        const bool queued = fullExam().queued(result->exam.startedAt, section);
        // Waiting in the outbox is no failure: said calmly, with a press to send it now.
        const QString press = QString::fromUtf8(queued ? TestSubmission::sendNowText : TestSubmission::retryText);
        row.retry->setText(press);
        row.retry->setAccessibleName(press + QLatin1Char(' ') + sectionName(section));
        // The order of the cases decides what is said when several hold. Saved wins over
        // everything, and queued wins over sending: a record that is both queued and sending reads
        // as queued. Only a record that is none of the three gets the error colour.
        if (record.saved()) {
            row.line->setText(QString::fromUtf8(TestSubmission::savedText));
            row.line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::success.name()));
        } else if (queued) {
            row.line->setText(QString::fromUtf8(TestSubmission::queuedText));
            row.line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
        } else if (sending) {
            row.line->setText(QStringLiteral("กำลังบันทึกคำตอบ…"));
            row.line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
        } else {
            row.line->setText(QString::fromUtf8(TestSubmission::notSavedText));
            row.line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::error.name()));
        }
        // The button is offered for a queued record as well as for a failed one. It is hidden
        // while a send is under way, so that a second press cannot start another for the same
        // section.
        row.retry->setVisible(!record.saved() && !sending);
    }
}

// The test page is built without arguments, so all it needs to know about the section has to be in
// the shared test state before it is pushed. This overwrites whatever test was selected there.
void ExamResultScreen::openReview(core::TestPart section)
{
    const auto &result = fullExam().result();
    if (!result)
        return;
    // The section opens for its answers only, as a saved record of it would.
    auto &test = state::testState();
    test.testStatus = core::TestStatus::onlySeeAnswer;
    test.actionType = core::ActionType::test;
    test.isResume = false;
    test.testPart = section;
    test.selectedPart = sectionName(section);
    test.currentTest = {section == core::TestPart::reading ? result->reading : result->listening};
    // Earlier answers are cleared before this exam's are assigned; clearing afterwards would undo
    // the assignment.
    test.clearUserAnswer();
    test.userAnswers = section == core::TestPart::reading ? result->readingAnswers : result->listeningAnswers;
    test.userScores = section == core::TestPart::reading ? result->readingScores : result->listeningScores;
    // The shared page controller may still stand where the last test left it, so the review is put
    // back to the first page.
    test.pageController.moveTo(0, false);
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new TestSectionPage);
}

} // namespace quintavel::screens
