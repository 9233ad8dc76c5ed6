#pragma once

#include "ui/PlainScreen.h"

#include <QCoro/QCoroTask>

namespace quintavel::screens {

// The section choice of the practice tests: Listening or Reading, each opening its
// catalogue, and the full exam (both in one sitting) for a signed-in learner.
class TestSelection : public ui::PlainScreen {
    Q_OBJECT
public:
    inline static const QString examEntry = QStringLiteral("สอบเสมือนจริง (Listening + Reading)");

    explicit TestSelection(QWidget *parent = nullptr);

private:
    QCoro::Task<void> open(int index);
    bool m_opening = false;
};

} // namespace quintavel::screens
