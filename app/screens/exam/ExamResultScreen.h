#pragma once

// The result of the full exam just ended: the total out of 990, each section's scaled
// score, number right and CEFR level, the number right in each of the seven parts, the
// time used in Reading, whether each section's record is saved (with a retry while it
// is not), and the way to each section's answers.

#include "core/TestPart.h"
#include "ui/PlainScreen.h"

class QLabel;
class QPushButton;

namespace quintavel::screens {

class ExamResultScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit ExamResultScreen(QWidget *parent = nullptr);

    QLabel *totalLabel() const { return m_total; }
    // The save line and retry of a section.
    QLabel *saveLine(core::TestPart section) const;
    QPushButton *retryButton(core::TestPart section) const;

private:
    struct SaveRow {
        QLabel *line = nullptr;
        QPushButton *retry = nullptr;
    };
    QWidget *sectionCard(core::TestPart section);
    void showSaves();
    void openReview(core::TestPart section);

    QLabel *m_total = nullptr;
    SaveRow m_listeningSave;
    SaveRow m_readingSave;
};

} // namespace quintavel::screens
