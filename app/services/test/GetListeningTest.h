#pragma once

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <vector>

namespace quintavel::services {

// The 100 questions of a full Listening test, as its 28 sections.
class GetListeningTest {
public:
    // `link` is the catalogue entry's detailsLink. Stores the test id under `testId`
    // before asking (so it holds even when the fetch fails). An empty list for every
    // failure, logged as "error " + the cause.
    static QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> getListeningTest(QString link);
};

} // namespace quintavel::services
