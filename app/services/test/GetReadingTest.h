#pragma once

#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <vector>

namespace quintavel::services {

// The sections of a full Reading test (each payload is one section).
class GetReadingTest {
public:
    // `link` is the catalogue entry's detailsLink. Stores the test id under `testId`
    // before asking. Sections ordered by their first question; an empty list for every
    // failure, logged as "error " + the cause.
    static QCoro::Task<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>> getReadingTest(QString link);
};

} // namespace quintavel::services
