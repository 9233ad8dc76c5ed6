#pragma once

// Loads the questions of a Reading test when the page opens: a spinner while waiting, the
// error view on failure, then the question pages.

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/FutureView.h"

namespace quintavel::screens {

class ReadingGetTestDataFuture : public ui::FutureView {
    Q_OBJECT
public:
    explicit ReadingGetTestDataFuture(const core::ActualTestTitleDataModel &test, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
