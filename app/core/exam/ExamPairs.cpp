/*
 * Joins the two catalogues on `index`: Reading entries go into a map, and each Listening entry
 * then claims its match there.
 */
#include "core/exam/ExamPairs.h"

#include <algorithm>
#include <map>

namespace quintavel::core {

QString ExamPair::title() const
{
    return listening.displayTitle.value_or(QString()) + QStringLiteral(" + ") + reading.displayTitle.value_or(QString());
}

std::vector<ExamPair> pairExams(const std::vector<ActualTestTitleDataModel> &listening,
                                const std::vector<ActualTestTitleDataModel> &reading)
{
    // The pointers refer to elements of `reading`, which outlives this local map; the pairs
    // themselves hold copies.
    std::map<qint64, const ActualTestTitleDataModel *> readingByIndex;
    for (const auto &entry : reading) {
        // try_emplace leaves an existing entry alone, which is how the first listed Reading test
        // wins.
        if (entry.index)
            readingByIndex.try_emplace(*entry.index, &entry);
    }
    std::vector<ExamPair> pairs;
    for (const auto &entry : listening) {
        if (!entry.index)
            continue;
        const auto twin = readingByIndex.find(*entry.index);
        if (twin == readingByIndex.end() || !twin->second)
            continue;
        pairs.push_back({entry, *twin->second});
        // A later Listening entry with this index finds the null and is skipped.
        twin->second = nullptr; // one exam per index
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const ExamPair &a, const ExamPair &b) { return a.index() > b.index(); });
    return pairs;
}

} // namespace quintavel::core
