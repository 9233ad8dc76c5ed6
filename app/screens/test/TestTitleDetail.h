#pragma once

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens {

// The detail of one catalogue entry: cover, title, the fixed sentence and the actions.
class TestTitleDetail : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit TestTitleDetail(const core::ActualTestTitleDataModel &entry, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
