#pragma once

#include "core/models/ActualTestTitleDataModel.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <vector>

namespace quintavel::services {

// The catalogue of full tests of one section.
class TestTitle {
public:
    // `part` is "Listening" or "Reading". Entries highest `index` first; an empty list
    // for every failure (logged as "error " + the cause).
    static QCoro::Task<std::vector<core::ActualTestTitleDataModel>> getTestTitle(QString part);
};

} // namespace quintavel::services
