#pragma once

#include <QFrame>

class QLabel;

namespace quintavel::ui { class ProgressRing; }

namespace quintavel::screens {

// The card of one exam part: a ring filled to the share of right answers, the count,
// the part's label and the accuracy in whole per cent.
class ResultDetailCell : public QFrame {
    Q_OBJECT
public:
    static constexpr int ringAnimationMs = 2000;

    ResultDetailCell(int correct, int total, const QString &label, QWidget *parent = nullptr);

    // correct * 100 / total with the fraction dropped (0 for an empty part).
    static int accuracy(int correct, int total);

    ui::ProgressRing *ring() const { return m_ring; }

private:
    ui::ProgressRing *m_ring;
};

} // namespace quintavel::screens
