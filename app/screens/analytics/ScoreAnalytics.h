#pragma once

#include <QWidget>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The dashboard: when first shown (each opening of the Analytics tab builds it anew) it
// reads the learner's full-test records and shows the scores, accuracies and attempts they give, the way to the per-part
// figures and the score trend; "No Record Data" when the records cannot be read.
class ScoreAnalytics : public QWidget {
    Q_OBJECT
public:
    explicit ScoreAnalytics(QWidget *parent = nullptr);
    ui::FutureView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    QWidget *buildDashboard();

    ui::FutureView *m_view;
};

} // namespace quintavel::screens
