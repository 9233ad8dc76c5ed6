#pragma once

// A drill of mistakes as a practice set: the chosen questions on question pages, as a
// quiz is taken. Reading questions stay with their passage: the drilled questions of one
// passage share a page that shows it. Listening questions get a page each, with the
// question's own clip.

#include "state/MistakeNotebook.h"

#include <QStringList>
#include <vector>

namespace quintavel::state {

class MistakeDrill {
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    core::TestPart section = core::TestPart::notSelect;
    std::vector<Section> pages;
    QStringList pageClips;            // Listening: the clip of each page's question
    std::vector<core::Mistake> items; // the drilled questions, in page order
    QString firstTestId;

    // The set for `rows` (open mistakes in notebook order) of the section of the first
    // row; rows of the other section are left out. Answers are told apart by question
    // title, so of two questions with the same title (from two tests) the more recent
    // mistake is drilled and the other waits for the next drill.
    static MistakeDrill build(const std::vector<MistakeNotebook::Row> &rows);

    // The drilled questions that `scores` ({"title", "score"} entries) mark right.
    std::vector<core::Mistake> answeredRight(const core::Json &scores) const;

    int questionCount() const { return int(items.size()); }
};

} // namespace quintavel::state
