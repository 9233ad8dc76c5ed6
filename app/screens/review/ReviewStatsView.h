#pragma once

#include "core/review/LearnerDatabase.h"
#include "ui/ScoreTrendChart.h"

#include <QPointer>
#include <QScrollArea>

class QLabel;

namespace quintavel::state { class ReviewSession; }

namespace quintavel::screens {

// The review screen's statistics: today's reviews, reviews per day over 30 days, the
// true retention of cards reviewed at intervals of 21 days or more, and the cards due
// on each of the next 14 days, as bar charts. Read afresh from the learner's database
// each time the tab opens.
class ReviewStatsView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int historyDays = 30;
    static constexpr int forecastDays = 14;

    explicit ReviewStatsView(state::ReviewSession &session, QWidget *parent = nullptr);

    void refresh();

    QLabel *today() const { return m_today; }
    QLabel *retention() const { return m_retention; }
    ui::ScoreTrendChart *reviewsChart() const { return m_reviews; }
    ui::ScoreTrendChart *forecastChart() const { return m_forecast; }

    static QString todayText(int reviews);
    static QString retentionText(const core::review::LearnerDatabase::Retention &retention);

private:
    state::ReviewSession &m_session;
    QPointer<QLabel> m_today;
    QPointer<QLabel> m_retention;
    QPointer<ui::ScoreTrendChart> m_reviews;
    QPointer<ui::ScoreTrendChart> m_forecast;
};

} // namespace quintavel::screens
