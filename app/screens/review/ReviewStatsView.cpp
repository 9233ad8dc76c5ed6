/*
 * Fills a scroll area with three cards of figures from the learner's database: reviews per day,
 * retention, and cards coming due. refresh() reads the figures and creates the widgets, with
 * section(), label() and dayBars() making the parts. The per-day figures are lists with one count
 * per day, starting at a local midnight. Without a database, zeros take their place and the layout
 * stays the same.
 */
#include "screens/review/ReviewStatsView.h"

#include "core/Clock.h"
#include "state/ReviewSession.h"
#include "ui/ScoreTrendChart.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace quintavel::screens {

namespace {

constexpr qint64 kDayMs = core::review::FsrsScheduler::dayMs;

QLabel *label(const QString &text, ui::TextRole role, const char *name)
{
    auto *line = ui::Theme::apply(new QLabel(text), role);
    line->setObjectName(QString::fromLatin1(name));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAccessibleName(text);
    line->setStyleSheet(QStringLiteral("background: transparent;"));
    return line;
}

// A white card holding a title and what follows it.
QVBoxLayout *section(QVBoxLayout *column, const QString &title)
{
    auto *card = new QWidget;
    card->setAttribute(Qt::WA_StyledBackground);
    card->setProperty("surface", QStringLiteral("card"));
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(ui::Spacing::m, ui::Spacing::m, ui::Spacing::m, ui::Spacing::m);
    inside->setSpacing(ui::Spacing::s);
    inside->addWidget(label(title, ui::TextRole::TitleMedium, "sectionTitle"));
    column->addWidget(card);
    // Callers get the inner layout, not the card, so what they add lands below the title.
    return inside;
}

// A bar per day from `firstDay` (a local midnight), named for the learner and the
// assistive technology alike.
ui::ScoreTrendChart *dayBars(const QString &name, const QString &seriesName, const QString &accessibleName,
                             qint64 firstDay, const QList<int> &counts)
{
    ui::ScoreTrendChart::Series series{seriesName, ui::Colors::primary, {}};
    QStringList words;
    // After a 25-hour first day, adding 24 hours gives 23:00 of that same day, and dayStart()
    // would return the first day twice. With 12 hours more it is 11:00 on the second day, which
    // gives the right midnight.
    for (int i = 0; i < counts.size(); ++i) {
        // Noon of each day: clear of a daylight-saving hour either side.
        const qint64 day = core::Clock::dayStart(firstDay + i * kDayMs + kDayMs / 2);
        series.points.append({day, counts.at(i)});
        // Days without a count still get a point in the chart but are left out of the spoken
        // description; if no day has one, the description is "0".
        if (counts.at(i) > 0)
            words << QStringLiteral("%1: %2").arg(QDateTime::fromMSecsSinceEpoch(day).toString(QStringLiteral("dd/MM")))
                         .arg(counts.at(i));
    }
    // For an empty list max_element() returns end(), which must not be dereferenced.
    const int largest = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    auto *chart = new ui::ScoreTrendChart(ui::ScoreTrendChart::Style::Bars, {series},
                                          ui::ScoreTrendChart::roundMaximum(largest), nullptr);
    chart->setObjectName(name);
    chart->setAccessibleName(accessibleName);
    chart->setDateFormats(QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd/MM"));
    chart->setAccessibleDescription(words.isEmpty() ? QStringLiteral("0") : words.join(QStringLiteral(", ")));
    return chart;
}

} // namespace

QString ReviewStatsView::todayText(int reviews) { return QStringLiteral("วันนี้ทบทวนแล้ว %1 ครั้ง").arg(reviews); }

QString ReviewStatsView::retentionText(const core::review::LearnerDatabase::Retention &retention)
{
    // Keeps the division below from having a zero divisor.
    if (retention.total == 0)
        return QStringLiteral("ยังไม่มีคำที่ทบทวนห่างกัน 21 วันขึ้นไปในช่วง 30 วันนี้");
    // The 100.0 makes the division floating point, so lround() can round: 17 of 21 is 80.95 and
    // shows as 81, where whole numbers would give 80.
    const long percent = std::lround(100.0 * retention.passed / retention.total);
    return QStringLiteral("จำได้ %1% (%2 จาก %3 ครั้ง ของคำที่ทบทวนห่างกัน 21 วันขึ้นไป)")
        .arg(percent)
        .arg(retention.passed)
        .arg(retention.total);
}

ReviewStatsView::ReviewStatsView(state::ReviewSession &session, QWidget *parent)
    : QScrollArea(parent), m_session(session)
{
    setObjectName(QStringLiteral("ReviewStatsView"));
    refresh();
}

// Each call points m_today, m_reviews, m_retention and m_forecast at new widgets, so read them
// again afterwards. The day counts in the titles are fixed words and must be changed together with
// historyDays and forecastDays.
void ReviewStatsView::refresh()
{
    QVBoxLayout *column = ui::scrollColumn(this);
    column->setContentsMargins(0, 0, 0, ui::Spacing::m);
    auto *db = m_session.database();
    const qint64 now = core::Clock::now();
    const qint64 today = core::Clock::dayStart(now);
    // Goes back one day less than the length, so that today is the last entry: 30 days would start
    // 29 days ago. The added half day guards against clock changes, as in dayBars().
    const qint64 firstDay = core::Clock::dayStart(today - (historyDays - 1) * kDayMs + kDayMs / 2);

    const QList<int> perDay = db ? db->reviewsPerDay(firstDay, historyDays) : QList<int>(historyDays, 0);
    QVBoxLayout *history = section(column, QStringLiteral("การทบทวนต่อวัน (30 วัน)"));
    // The list ends with today, so its last count is today's.
    m_today = label(todayText(perDay.isEmpty() ? 0 : perDay.last()), ui::TextRole::BodyLarge, "reviewsToday");
    history->addWidget(m_today);
    m_reviews = dayBars(QStringLiteral("reviewsPerDay"), QStringLiteral("ทบทวน"), QStringLiteral("ทบทวนต่อวัน"), firstDay,
                        perDay);
    history->addWidget(m_reviews);

    QVBoxLayout *kept = section(column, QStringLiteral("ความจำจริง"));
    // Uses the same first day as the chart above, so both cover the same period.
    const auto retention = db ? db->matureRetention(firstDay) : core::review::LearnerDatabase::Retention{};
    m_retention = label(retentionText(retention), ui::TextRole::BodyMedium, "trueRetention");
    kept->addWidget(m_retention);

    QVBoxLayout *ahead = section(column, QStringLiteral("คำที่จะถึงกำหนดใน 14 วัน"));
    // Starts at today's midnight, so the first bar is today and the last one forecastDays - 1 days
    // ahead.
    const QList<int> forecast = db ? db->dueForecast(today, forecastDays) : QList<int>(forecastDays, 0);
    m_forecast = dayBars(QStringLiteral("dueForecast"), QStringLiteral("ถึงกำหนด"), QStringLiteral("ถึงกำหนดต่อวัน"), today,
                         forecast);
    ahead->addWidget(m_forecast);
    column->addStretch(1);
}

} // namespace quintavel::screens
