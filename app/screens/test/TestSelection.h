#pragma once

#include "ui/PlainScreen.h"


namespace quintavel::screens {

// The section choice of the practice tests: Listening or Reading, each opening its
// catalogue, and the full exam (both in one sitting) for a signed-in learner.
class TestSelection : public ui::PlainScreen {
    Q_OBJECT
public:
    inline static const QString examEntry = QStringLiteral("สอบเสมือนจริง (Listening + Reading)");

    explicit TestSelection(QWidget *parent = nullptr);

private:
    void open(int index);
};

} // namespace quintavel::screens
