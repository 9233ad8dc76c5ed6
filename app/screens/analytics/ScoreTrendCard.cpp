/*
 * Turns the Listening and Reading score histories into a card with a title and, below it, either a
 * hint or a chart. The constructor does all the work once, so a card never changes after it is
 * built and new figures need a new card. Each history becomes one coloured line, and the same
 * points go through summary() to give the chart a description in words. Points are used in the
 * order they arrive; nothing here sorts them.
 */
#include "screens/analytics/ScoreTrendCard.h"

#include "ui/ScoreTrendChart.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace quintavel::screens {

namespace {

// Sets the chart's maximum only; summary() spells out 495 in its own text, so the two must change
// together.
constexpr int kSectionMaximum = 495;
const QColor kListeningColour = ui::Colors::primary;
const QColor kReadingColour{0xF5, 0x7C, 0x00}; // orange, told apart from indigo without colour vision too by the legend

ui::ScoreTrendChart::Series series(const QString &name, const QColor &colour,
                                   const QList<state::ScoreTrendPoint> &points)
{
    ui::ScoreTrendChart::Series line{name, colour, {}};
    for (const auto &point : points)
        line.points.append({point.timestamp, point.score, point.fromExam});
    return line;
}

QString describe(const QString &name, const QList<state::ScoreTrendPoint> &points)
{
    // Must come first: front(), back() and the dereferenced low and high below all need at least
    // one element.
    if (points.isEmpty())
        return name + QStringLiteral(": no attempt.");
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto &a, const auto &b) { return a.score < b.score; });
    // First and last go by position in the list, not by timestamp, so the "from ... to" wording is
    // true only for points in time order.
    const auto &first = points.front();
    const auto &last = points.back();
    const auto fromExams = std::count_if(points.begin(), points.end(), [](const auto &p) { return p.fromExam; });
    QString text = QStringLiteral("%1: %2 %3").arg(name).arg(points.size())
                       .arg(points.size() == 1 ? QStringLiteral("attempt") : QStringLiteral("attempts"));
    // Scores 300, 250 and 400 with one taken in an exam give "Listening: 3 attempts (1 in a full
    // exam), from 300 on ... to 400 on ..., lowest 250, highest 400."; the bracket is left out
    // when no point came from an exam.
    text += fromExams > 0 ? QStringLiteral(" (%1 in a full exam), ").arg(fromExams) : QStringLiteral(", ");
    if (points.size() == 1)
        return text + QStringLiteral("%1 on %2.").arg(last.score).arg(ui::ScoreTrendChart::dateText(last.timestamp));
    return text + QStringLiteral("from %1 on %2 to %3 on %4, lowest %5, highest %6.")
                      .arg(first.score)
                      .arg(ui::ScoreTrendChart::dateText(first.timestamp))
                      .arg(last.score)
                      .arg(ui::ScoreTrendChart::dateText(last.timestamp))
                      .arg(low->score)
                      .arg(high->score);
}

} // namespace

QString ScoreTrendCard::summary(const QList<state::ScoreTrendPoint> &listening,
                                const QList<state::ScoreTrendPoint> &reading)
{
    return QStringLiteral("Scores out of 495 over time. ") + describe(QStringLiteral("Listening"), listening) +
           QStringLiteral(" ") + describe(QStringLiteral("Reading"), reading);
}

ScoreTrendCard::ScoreTrendCard(const state::AnalyticProvider &figures, QWidget *parent) : QFrame(parent)
{
    // The style sheet below selects by this name, which keeps the background and rounded corners
    // off the child labels; rename both together.
    setObjectName(QStringLiteral("scoreTrendCard"));
    setStyleSheet(QStringLiteral("#scoreTrendCard { background: %1; border-radius: %2px; }")
                      .arg(ui::Colors::surface.name())
                      .arg(ui::Spacing::cardRadius));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    column->setSpacing(ui::Spacing::s);
    auto *title = ui::Theme::apply(new QLabel(QStringLiteral("แนวโน้มคะแนน"), this), ui::TextRole::TitleMedium);
    column->addWidget(title);

    const auto &listening = figures.listeningTrend;
    const auto &reading = figures.readingTrend;
    // Counts both sections together: one Listening and one Reading point make 2 and draw the
    // chart, while a single point in one section and none in the other shows the hint.
    if (listening.size() + reading.size() < 2) {
        auto *line = ui::Theme::apply(new QLabel(QStringLiteral("ทำข้อสอบครบอย่างน้อย 2 ครั้งเพื่อดูแนวโน้มคะแนน"), this),
                                      ui::TextRole::BodyMedium);
        line->setObjectName(QStringLiteral("trendTooFew"));
        line->setWordWrap(true);
        line->setStyleSheet(QStringLiteral("color: %1;").arg(ui::Colors::mutedText.name()));
        column->addWidget(line);
        return;
    }
    m_chart = new ui::ScoreTrendChart({series(QStringLiteral("Listening"), kListeningColour, listening),
                                       series(QStringLiteral("Reading"), kReadingColour, reading)},
                                      kSectionMaximum, this);
    m_chart->setMarkName(QStringLiteral("สอบเสมือนจริง"));
    m_chart->setAccessibleDescription(summary(listening, reading));
    column->addWidget(m_chart);
}

} // namespace quintavel::screens
