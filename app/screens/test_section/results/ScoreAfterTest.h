#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quintavel::screens {

// The results of the attempt just submitted: the scaled score, the number right, the
// Reading time line, and the ways on: the answers in review, and after a full test
// the score of each part. Computed once, from the test state, when opened.
class ScoreAfterTest : public QWidget {
    Q_OBJECT
public:
    explicit ScoreAfterTest(QWidget *parent = nullptr);

    QLabel *scoreLabel() const { return m_score; }
    QLabel *timeLine() const { return m_timeLine; }

private:
    void showAnswers();
    void showPartScores();

    QLabel *m_score;
    QLabel *m_timeLine;
};

} // namespace quintavel::screens
