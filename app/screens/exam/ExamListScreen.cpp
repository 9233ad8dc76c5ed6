/*
 * Shows the exam that was left open, the exam pairs to choose from and the history. loadChoices()
 * fetches the titles and reads the exam book once; the pairs are then kept in m_choices, while the
 * book is taken anew from fullExam() at each buildContent(). A change signalled by fullExam()
 * rebuilds the whole content through rebuildLater(), without another fetch. From here a new exam
 * goes by way of its rules screen, and an exam in progress goes straight to its section.
 */
#include "screens/exam/ExamListScreen.h"

#include "screens/exam/ExamFlow.h"
#include "screens/exam/ExamRulesScreen.h"
#include "screens/test/GetTestTitle.h"
#include "screens/test_section/TestSubmission.h"
#include "services/test/TestTitle.h"
#include "state/FullExam.h"
#include "ui/CoverCard.h"
#include "ui/CardGrid.h"
#include "ui/FutureView.h"
#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/ScrollColumn.h"
#include "ui/SurfaceCard.h"
#include "ui/Theme.h"
#include "ui/WrappedLabel.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

using state::fullExam;

QLabel *mutedText(const QString &value, const QString &name = {})
{
    auto *label = ui::wrappedLabel(value, ui::TextRole::BodyMedium, name);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
    return label;
}

} // namespace

ExamListScreen::ExamListScreen(QWidget *parent)
    : ui::PlainScreen(QStringLiteral("สอบเสมือนจริง"), nullptr, parent), m_view(new ui::FutureView)
{
    setObjectName(QStringLiteral("ExamListScreen"));
    m_view->setObjectName(QStringLiteral("examChoices"));
    setBody(m_view);
    QPointer<ExamListScreen> self(this);
    m_view->watch(loadChoices(), [self](Choices choices) -> QWidget * {
        // The load can finish after the screen has gone; the view still expects a widget, so it
        // gets an empty one.
        if (!self)
            return new QWidget;
        self->m_choices = std::move(choices);
        self->m_loaded = true;
        return self->buildContent();
    });
    // The history and the exam in progress follow the exam: one just ended, a record saved.
    connect(&fullExam(), &state::FullExam::changed, this, &ExamListScreen::rebuildLater);
}

QCoro::Task<ExamListScreen::Choices> ExamListScreen::loadChoices()
{
    const auto listening = co_await services::TestTitle::getTestTitle(QStringLiteral("Listening"));
    const auto reading = co_await services::TestTitle::getTestTitle(QStringLiteral("Reading"));
    // Awaited here so that the book is read before the first buildContent() uses it.
    co_await fullExam().readBook();
    // The catalogue counts as empty only if both lists are: 4 Listening titles and no Reading
    // titles give false, so the screen does not show the view for an expired session.
    co_return Choices{core::pairExams(listening, reading), listening.empty() && reading.empty()};
}

// Several changes before the event loop comes round share one rebuild: the first sets the flag,
// the others return. Changes before the first load are dropped, as the first build reads the book
// anyway.
void ExamListScreen::rebuildLater()
{
    // Not inside the press that changed the exam: its button may be one of those rebuilt.
    if (!m_loaded || m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // A zero timer runs once control is back in the event loop; with `this` as its context it is
    // dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before building, so that a change raised meanwhile queues a rebuild of its own.
        m_rebuildQueued = false;
        m_view->showContent(buildContent());
    });
}

QWidget *ExamListScreen::buildContent()
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("examList"));
    auto *column = ui::scrollColumn(area);
    const core::ExamBook &book = fullExam().book();
    if (book.inProgress)
        column->addWidget(inProgressCard());

    column->addWidget(ui::wrappedLabel(QStringLiteral("ชุดข้อสอบ"), ui::TextRole::TitleMedium));
    if (m_choices.catalogueEmpty) {
        column->addWidget(GetTestTitle::sessionExpiredView());
    } else if (m_choices.pairs.empty()) {
        column->addWidget(mutedText(QStringLiteral("ยังไม่มีชุดข้อสอบที่มีครบทั้ง Listening และ Reading"),
                                    QStringLiteral("noExamPairs")));
    } else {
        auto *grid = new ui::CardGrid;
        for (const auto &pair : m_choices.pairs) {
            auto *card = ui::coverCard(pair.title(), pair.listening.imageLink.value_or(QString()));
            card->setObjectName(QStringLiteral("examPairCard"));
            // The pair is captured by value: `pair` is a loop reference, and the click comes long
            // after the loop.
            connect(card, &QAbstractButton::clicked, this, [this, pair] {
                if (auto *navigator = ui::Navigator::of(this))
                    navigator->push(new ExamRulesScreen(pair));
            });
            grid->addCard(card);
        }
        column->addWidget(grid);
    }

    column->addSpacing(ui::Spacing::s);
    column->addWidget(ui::wrappedLabel(QStringLiteral("ประวัติการสอบ"), ui::TextRole::TitleMedium));
    if (book.finished.empty())
        column->addWidget(mutedText(QStringLiteral("ยังไม่มีประวัติการสอบ"), QStringLiteral("noExamHistory")));
    // Walks the list from its end, so the exam stored last comes first.
    for (auto exam = book.finished.rbegin(); exam != book.finished.rend(); ++exam)
        column->addWidget(historyRow(*exam));
    column->addStretch(1);
    return area;
}

QWidget *ExamListScreen::inProgressCard()
{
    // Needs an exam in progress: inProgress is read here without a check, and buildContent() calls
    // this only after making one.
    const core::ExamProgress &progress = *fullExam().book().inProgress;
    auto *card = new ui::SurfaceCard(QStringLiteral("examInProgress"));
    // Added to the card's own style sheet, since setStyleSheet() replaces what was there.
    card->setStyleSheet(card->styleSheet() + QStringLiteral(" #examInProgress { border: 2px solid %1; }")
                                                 .arg(ui::Colors::primary.name()));
    card->column()->addWidget(ui::wrappedLabel(QStringLiteral("ข้อสอบที่ค้างไว้"), ui::TextRole::TitleMedium));
    card->column()->addWidget(
        ui::wrappedLabel(core::ExamPair{progress.listening, progress.reading}.title(), ui::TextRole::BodyMedium));
    const QString section = progress.section == core::TestPart::reading ? QStringLiteral("Reading")
                                                                         : QStringLiteral("Listening");
    card->column()->addWidget(mutedText(QStringLiteral("ค้างอยู่ที่ส่วน ") + section, QStringLiteral("examInProgressSection")));
    auto *resume = new ui::PillButton(QStringLiteral("สอบต่อ"), ui::Colors::primary);
    resume->setObjectName(QStringLiteral("resumeExam"));
    resume->setFixedSize(200, 40);
    connect(resume, &QPushButton::clicked, this, &ExamListScreen::resume);
    card->column()->addWidget(resume, 0, Qt::AlignLeft);
    return card;
}

QWidget *ExamListScreen::historyRow(const core::FinishedExam &finished)
{
    auto *card = new ui::SurfaceCard(QStringLiteral("examHistoryRow"));
    auto *column = card->column();
    // finishedAt is in milliseconds since the epoch and is shown in the machine's local time.
    const QString date = QDateTime::fromMSecsSinceEpoch(finished.finishedAt).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    column->addWidget(mutedText(date, QStringLiteral("examDate")));
    column->addWidget(ui::wrappedLabel(finished.listening.displayTitle + QStringLiteral(" + ") + finished.reading.displayTitle,
                                       ui::TextRole::BodyMedium));
    column->addWidget(ui::wrappedLabel(QStringLiteral("Listening %1  ·  Reading %2  ·  รวม %3 / 990")
                                           .arg(finished.listening.score.scaled)
                                           .arg(finished.reading.score.scaled)
                                           .arg(finished.total()),
                                       ui::TextRole::BodyLarge, QStringLiteral("examScores")));
    if (finished.leftDuringExam)
        column->addWidget(mutedText(ExamFlow::leftText, QStringLiteral("examLeftDuring")));
    // An exam not fully saved gets a status line and a button. If either section is queued the row
    // reads as waiting, otherwise as not saved. For instance, Listening queued and Reading not
    // queued gives the muted text and the button to send now.
    if (!finished.saved()) {
        auto *row = new QHBoxLayout;
        const bool queued = fullExam().queued(finished.startedAt, core::TestPart::listening)
                            || fullExam().queued(finished.startedAt, core::TestPart::reading);
        // Waiting in the outbox is no failure: said calmly, with a press to send it now.
        auto *line = ui::wrappedLabel(QString::fromUtf8(queued ? TestSubmission::queuedText : TestSubmission::notSavedText),
                                      ui::TextRole::BodyMedium);
        line->setStyleSheet(QStringLiteral("color: %1;").arg((queued ? ui::Colors::mutedText : ui::Colors::error).name()));
        row->addWidget(line, 1);
        const bool sending = fullExam().sending(finished.startedAt, core::TestPart::listening)
                             || fullExam().sending(finished.startedAt, core::TestPart::reading);
        auto *retry = new ui::PillButton(QString::fromUtf8(queued ? TestSubmission::sendNowText : TestSubmission::retryText),
                                         queued ? ui::Colors::primary : ui::Colors::error);
        retry->setObjectName(QStringLiteral("examHistoryRetry"));
        retry->setFixedHeight(36);
        // Built disabled while either section is being sent, so that a press does not ask for the
        // same record twice.
        retry->setEnabled(!sending);
        // Copied because `finished` is a reference into the book, which may have changed by the
        // time of the press; startedAt is what picks out the exam in fullExam().
        const qint64 startedAt = finished.startedAt;
        connect(retry, &QPushButton::clicked, this, [startedAt] {
            fullExam().retry(startedAt, core::TestPart::listening);
            fullExam().retry(startedAt, core::TestPart::reading);
        });
        row->addWidget(retry);
        column->addLayout(row);
    }
    return card;
}

void ExamListScreen::resume()
{
    // The page is opened only when resume() reports success; it takes its section from the exam
    // state, so the state comes first.
    if (fullExam().resume())
        ExamFlow::openSection(ui::Navigator::of(this));
}

} // namespace quintavel::screens
