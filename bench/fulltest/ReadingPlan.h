#pragma once

// The questions of a Reading test as the learner meets them: page by page (one page a
// section), each question by the names of its choice cards.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quintavel::bench {

class ReadingPlan {
public:
    using Page = std::vector<QStringList>; // each question's choices, A to D

    // Read from the dev server's content file of the test; nothing when it cannot be read.
    static std::optional<ReadingPlan> fromContentFile(const QString &path);

    const std::vector<Page> &pages() const { return m_pages; }

private:
    std::vector<Page> m_pages;
};

} // namespace quintavel::bench
