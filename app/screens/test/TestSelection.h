#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The section choice of the practice tests: Listening or Reading, each opening its catalogue.
class TestSelection : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit TestSelection(QWidget *parent = nullptr);
};

} // namespace quintavel::screens
