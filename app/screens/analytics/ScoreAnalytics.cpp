/*
 * Computes the learner's figures when the widget is first shown and replaces the spinner with
 * either a dashboard or a short notice. The figures themselves stay in AnalyticProvider: the task
 * hands back only whether they could be computed, and the dashboard then reads them from the
 * provider. The per-part screen opened from here reads the same provider, so it needs no
 * computation of its own.
 */
#include "screens/analytics/ScoreAnalytics.h"

#include "core/DebugLog.h"
#include "screens/analytics/AnalyticEachPartScreen.h"
#include "screens/analytics/ScoreTrendCard.h"
#include "state/AnalyticProvider.h"
#include "state/Providers.h"
#include "ui/CardButton.h"
#include "ui/FutureView.h"
#include "ui/Navigator.h"
#include "ui/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// Runs the computation; false (after one log line) when the records cannot be read.
QCoro::Task<bool> computeFigures()
{
    // A failure is turned into a plain false, so load() can show the notice and the exception does
    // not travel on into the view.
    try {
        co_await state::Providers::get<state::AnalyticProvider>().getDataForAnalyticDashBoard();
        co_return true;
    } catch (const std::exception &error) {
        core::debugLog(QString::fromUtf8(error.what()));
    }
    co_return false;
}

// Created without a parent; the view that receives it from load()'s callback is to take it over.
QWidget *centredText(const QString &text)
{
    auto *label = ui::Theme::apply(new QLabel(text), ui::TextRole::TitleMedium);
    label->setObjectName(QStringLiteral("noRecordData"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Adds the value, its caption below and a small gap to the column. `name` goes on the value label
// only, so each figure can be found by its own object name.
void addFigure(QVBoxLayout *column, QWidget *card, const QString &value, ui::TextRole role, const QString &caption,
               const QString &name)
{
    auto *figure = ui::Theme::apply(new QLabel(value, card), role);
    figure->setObjectName(name);
    figure->setAlignment(Qt::AlignCenter);
    auto *label = ui::Theme::apply(new QLabel(caption, card), ui::TextRole::TitleSmall);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
    // One accessible text per figure: the value with what it means.
    figure->setAccessibleName(caption + QStringLiteral(": ") + value);
    column->addWidget(figure);
    column->addWidget(label);
    column->addSpacing(ui::Spacing::s);
}

QWidget *scoreCard(const state::AnalyticProvider &figures)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("scoreCard"));
    // The #scoreCard selector limits the background and rounding to the frame; a bare rule would
    // apply to the labels inside as well.
    card->setStyleSheet(QStringLiteral("#scoreCard { background: %1; border-radius: %2px; }")
                            .arg(ui::Colors::surface.name())
                            .arg(ui::Spacing::cardRadius));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::l, ui::Spacing::m, ui::Spacing::m);
    column->setSpacing(0);
    // The total is the sum of the two section scores, each out of 495, hence 990: 300 and 350 show
    // as "650 /990".
    addFigure(column, card, QString::number(figures.readingScore + figures.listeningScore) + QStringLiteral(" /990"),
              ui::TextRole::LabelLarge, QStringLiteral("Total Score"), QStringLiteral("totalScore"));
    addFigure(column, card, QString::number(figures.listeningScore) + QStringLiteral(" / 495"),
              ui::TextRole::TitleLarge, QStringLiteral("Listening Score"), QStringLiteral("listeningScore"));
    addFigure(column, card, QString::number(figures.readingScore) + QStringLiteral(" / 495"),
              ui::TextRole::TitleLarge, QStringLiteral("Reading Score"), QStringLiteral("readingScore"));
    addFigure(column, card, QString::number(figures.listeningAverage) + QStringLiteral(" %"),
              ui::TextRole::TitleLarge, QStringLiteral("Listening Accuracy Percentage"),
              QStringLiteral("listeningAccuracy"));
    addFigure(column, card, QString::number(figures.readingAverage) + QStringLiteral(" %"), ui::TextRole::TitleLarge,
              QStringLiteral("Reading Accuracy Percentage"), QStringLiteral("readingAccuracy"));
    addFigure(column, card, QString::number(figures.attempts()), ui::TextRole::TitleLarge, QStringLiteral("Test Done"),
              QStringLiteral("testDone"));
    return card;
}

} // namespace

// Only the empty view is set up here; the computation waits for showEvent(), so constructing the
// widget costs no reading of records.
ScoreAnalytics::ScoreAnalytics(QWidget *parent) : QWidget(parent), m_view(new ui::FutureView(this))
{
    setObjectName(QStringLiteral("ScoreAnalytics"));
    m_view->setSpinnerDiameter(60);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ScoreAnalytics::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once per opening of the tab: the tab bar builds the page anew each time its tab is
    // chosen, while a screen opened over the page (the per-part figures) only hides it.
    if (m_view->state() == ui::FutureView::State::Idle)
        load();
}

// showEvent() depends on watch() taking the view out of Idle; otherwise every return from the
// per-part screen would compute again. The callback runs once the task has ended, so
// buildDashboard() finds the figures ready.
void ScoreAnalytics::load()
{
    m_view->watch(computeFigures(), [this](bool computed) -> QWidget * {
        return computed ? buildDashboard() : centredText(QStringLiteral("No Record Data"));
    });
}

// Reads the provider once: the labels are copies of the figures as they stand now and do not
// follow later changes.
QWidget *ScoreAnalytics::buildDashboard()
{
    const auto &figures = state::Providers::get<state::AnalyticProvider>();
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("dashboardList"));
    // The content takes the width of the viewport, so the cards stretch with the window and only
    // the height scrolls when it runs out.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The viewport and the content are both left unfilled, so the page's banner shows through
    // behind the cards.
    area->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, ui::Spacing::l);
    column->setSpacing(ui::Spacing::m);
    column->addWidget(scoreCard(figures));

    auto *eachPart = new ui::CardButton(QStringLiteral("ดูคะแนนแต่ละพาร์ท"));
    eachPart->setObjectName(QStringLiteral("eachPartButton"));
    auto *text = ui::Theme::apply(new QLabel(QStringLiteral("ดูคะแนนแต่ละพาร์ท"), eachPart), ui::TextRole::TitleMedium);
    text->setAlignment(Qt::AlignCenter);
    eachPart->contentLayout()->addWidget(text);
    // The navigator is looked up at the click, when the widget is in its final place in the tree;
    // if there is none, the click does nothing.
    connect(eachPart, &QAbstractButton::clicked, this, [this] {
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new AnalyticEachPartScreen);
    });
    column->addWidget(eachPart);
    column->addWidget(new ScoreTrendCard(figures));
    // Takes up spare height, so the cards stay together at the top of a tall window.
    column->addStretch(1);
    // Done once the column is filled; the area then owns the content and deletes it along with
    // itself.
    area->setWidget(content);
    return area;
}

} // namespace quintavel::screens
