#pragma once

// Before a full exam starts: which two tests it sits, its rules in a few lines, and
// "เริ่มสอบ".

#include "core/exam/ExamPairs.h"
#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>

namespace quintavel::screens {

class ExamRulesScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit ExamRulesScreen(core::ExamPair pair, QWidget *parent = nullptr);

    static const QStringList &rules();

private:
    void askToStart();
    QCoro::Task<void> start();

    core::ExamPair m_pair;
    bool m_starting = false;
};

} // namespace quintavel::screens
