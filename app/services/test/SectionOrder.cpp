/*
 * Sorts sections by a key read from each one's first question. The keys are collected and checked
 * before anything moves, which is why a failure leaves the caller's list as it was.
 */
#include "services/test/SectionOrder.h"

#include <algorithm>
#include <utility>

namespace quintavel::services {

bool SectionOrder::sortByFirstQuestion(std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> &sections,
                                       QString &error)
{
    if (sections.size() < 2)
        return true; // nothing is compared
    // Pairs of question number and original position: numbers 101, 99, 100 give (101,0), (99,1),
    // (100,2), which sort to positions 1, 2, 0.
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto &questions = sections[i].quizDetails;
        if (questions.empty()) {
            error = QStringLiteral("section %1 has no questions").arg(i);
            return false;
        }
        const auto number = questions.front().titleNumber();
        if (!number) {
            error = QStringLiteral("section %1 starts with a title that is not a question number: %2")
                        .arg(i)
                        .arg(QString::fromStdString(questions.front().title.dump()));
            return false;
        }
        keys.emplace_back(*number, i);
    }
    // Stable, so sections starting at the same number keep their incoming order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> ordered;
    ordered.reserve(sections.size());
    // Each position occurs once in `keys`, so no section is moved from twice.
    for (const auto &key : keys)
        ordered.push_back(std::move(sections[key.second]));
    sections = std::move(ordered);
    return true;
}

} // namespace quintavel::services
