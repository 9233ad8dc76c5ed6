#pragma once

#include <QWidget>

namespace quintavel::ui { class TopHomeBG; }

namespace quintavel::screens {

class ScoreAnalytics;

// The Analytics tab: the banner, and the dashboard lying over its lower part. The tab
// bar shows it only to a signed-in learner.
class AnalyticPage : public QWidget {
    Q_OBJECT
public:
    explicit AnalyticPage(QWidget *parent = nullptr);
    ScoreAnalytics *dashboard() const { return m_dashboard; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::TopHomeBG *m_banner;
    ScoreAnalytics *m_dashboard;
};

} // namespace quintavel::screens
