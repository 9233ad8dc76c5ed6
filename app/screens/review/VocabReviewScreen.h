#pragma once

#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>

namespace quintavel::state { class ReviewSession; }
namespace quintavel::ui { class TabRow; }

class QStackedWidget;

namespace quintavel::screens {

class ReviewPane;
class ReviewStatsView;

// "ทบทวนคำศัพท์": the learner's word cards, one at a time, on the schedule of their
// memory; its second tab shows the statistics. Opening it brings the saved words in
// step with the cards (in the background; without a network the cards are as they were).
// Keys: space or Enter shows the answer, 1 to 4 grade, Ctrl+Z undoes the last grade.
class VocabReviewScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    inline static const QString title = QStringLiteral("ทบทวนคำศัพท์");
    inline static const QString setAsideText =
        QStringLiteral("ข้อมูลการทบทวนในเครื่องเสียหาย จึงเก็บไฟล์เดิมแยกไว้และเริ่มใหม่");

    explicit VocabReviewScreen(QWidget *parent = nullptr);
    ~VocabReviewScreen() override;

    state::ReviewSession *session() const { return m_session; }
    ReviewPane *pane() const { return m_pane; }
    ReviewStatsView *stats() const { return m_stats; }
    ui::TabRow *tabs() const { return m_tabs; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<void> start();
    void addKeys();
    void showTab(int index);
    void tellSetAside();

    state::ReviewSession *m_session;
    ui::TabRow *m_tabs;
    QStackedWidget *m_panes;
    ReviewPane *m_pane;
    ReviewStatsView *m_stats;
    bool m_setAsideNotice = false;
};

} // namespace quintavel::screens
