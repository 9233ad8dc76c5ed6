#pragma once

// The full exams the catalogue can make: a Listening and a Reading test with the same
// catalogue `index` sit together as one exam.

#include "core/models/ActualTestTitleDataModel.h"

#include <QString>
#include <vector>

namespace quintavel::core {

struct ExamPair {
    ActualTestTitleDataModel listening;
    ActualTestTitleDataModel reading;

    qint64 index() const { return listening.index.value_or(0); }
    // "<Listening display title> + <Reading display title>".
    QString title() const;
};

// One exam per `index` that both catalogues hold, highest index (newest) first. An entry
// without an index, or whose index the other section lacks, makes no exam; of two
// entries of one section with the same index the first listed is taken.
std::vector<ExamPair> pairExams(const std::vector<ActualTestTitleDataModel> &listening,
                                const std::vector<ActualTestTitleDataModel> &reading);

} // namespace quintavel::core
