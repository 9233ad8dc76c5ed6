#pragma once

#include "core/models/ActualTestTitleDataModel.h"

#include <QCoro/QCoroTask>
#include <QScrollArea>
#include <vector>

namespace quintavel::screens {

// The catalogue cards (cover picture and title), in the order given. Tapping a card makes
// it the running test, stores its test id (waiting for the write) and opens its detail.
class TestTitleCollectionView : public QScrollArea {
    Q_OBJECT
public:
    explicit TestTitleCollectionView(std::vector<core::ActualTestTitleDataModel> entries, QWidget *parent = nullptr);

private:
    QCoro::Task<void> open(core::ActualTestTitleDataModel entry);
    std::vector<core::ActualTestTitleDataModel> m_entries;
};

} // namespace quintavel::screens
