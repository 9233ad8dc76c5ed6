#pragma once

#include "core/models/ActualTestTitleDataModel.h"
#include "ui/PlainScreen.h"

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// "บันทึกคำตอบ": the saved answer records of one test, read when the screen opens and
// again whenever the records holder reports a change.
class TestRecord : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit TestRecord(const core::ActualTestTitleDataModel &entry, QWidget *parent = nullptr);

private:
    void load();
    core::ActualTestTitleDataModel m_entry;
    ui::FutureView *m_view;
};

} // namespace quintavel::screens
