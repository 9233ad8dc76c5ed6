#pragma once

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/FutureView.h"

namespace quintavel::screens {

// The card grid of a test taken section by section, fetched again (the test, then its
// section records) whenever the answer records report a change: a spinner while waiting,
// the error view when the test has a section without questions, the failed-read line when
// the list to show could not be read.
class GetTestDataFuture : public ui::FutureView {
    Q_OBJECT
public:
    GetTestDataFuture(const core::ActualTestTitleDataModel &entry, bool finishedMode, QWidget *parent = nullptr);

private:
    void load();

    core::ActualTestTitleDataModel m_entry;
    bool m_finishedMode;
};

} // namespace quintavel::screens
