#pragma once

#include "state/AnalyticProvider.h"

#include <QFrame>

namespace quintavel::ui { class ScoreTrendChart; }

namespace quintavel::screens {

// The scaled score of every full-test attempt over time, Listening and Reading as two
// lines, from the figures of the dashboard's last computation; a plain line instead
// while there are fewer than two attempts.
class ScoreTrendCard : public QFrame {
    Q_OBJECT
public:
    explicit ScoreTrendCard(const state::AnalyticProvider &figures, QWidget *parent = nullptr);

    // The chart, or null while there are too few attempts.
    ui::ScoreTrendChart *chart() const { return m_chart; }

    // What the chart shows, in words: each series' attempts, latest score, lowest and highest.
    static QString summary(const QList<state::ScoreTrendPoint> &listening,
                           const QList<state::ScoreTrendPoint> &reading);

private:
    ui::ScoreTrendChart *m_chart = nullptr;
};

} // namespace quintavel::screens
