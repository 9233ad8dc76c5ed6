#pragma once

// Loads the questions of a Listening test when the page opens: a spinner while waiting, the
// error view on failure, then the question pages.

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/FutureView.h"

namespace quintavel::screens {

class ListeningGetTestDataFuture : public ui::FutureView {
    Q_OBJECT
public:
    explicit ListeningGetTestDataFuture(const core::ActualTestTitleDataModel &test, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
