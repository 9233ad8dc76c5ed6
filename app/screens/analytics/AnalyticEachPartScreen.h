#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// "คะแนนแต่ละพาร์ท": the average number right in each of the seven exam parts, from the
// dashboard's last computation.
class AnalyticEachPartScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit AnalyticEachPartScreen(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
