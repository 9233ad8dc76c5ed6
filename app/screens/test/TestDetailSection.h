#pragma once

#include "core/models/ActualTestTitleDataModel.h"

#include <QCoro/QCoroTask>
#include <QScrollArea>

class QVBoxLayout;

namespace quintavel::screens {

// Body of a test's detail: cover (up to 450 high), title, the fixed sentence, and the
// action area, which runs the session check when shown and then offers the three
// actions — working, or blocked with the check's reason.
class TestDetailSection : public QScrollArea {
    Q_OBJECT
public:
    explicit TestDetailSection(const core::ActualTestTitleDataModel &entry, QWidget *parent = nullptr);

private:
    QCoro::Task<void> checkSession();
    void showActions(const std::optional<QString> &blockedReason);
    QCoro::Task<void> startTest();
    void seeAnswers();
    void seeRecords();
    QCoro::Task<void> blocked(QString reason);

    core::ActualTestTitleDataModel m_entry;
    QWidget *m_actionArea;
    QVBoxLayout *m_actionLayout;
};

} // namespace quintavel::screens
