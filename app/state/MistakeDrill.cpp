/*
 * Turns notebook rows into a practice set and, once the set is scored, picks out the mistakes that
 * were answered right. build() fixes the section from the first row, drops repeated titles, then
 * gives each Listening question a page of its own and each Reading passage one page. The items
 * list follows the order of the questions on the pages. answeredRight() matches scores to it by
 * title alone, so titles must stay unique within a drill.
 */
#include "state/MistakeDrill.h"

#include "core/ToeicParts.h"

#include <algorithm>
#include <set>

namespace quintavel::state {

namespace {

// A drilled question that is not the first of its passage's questions shows the passage
// above it, as the first one does in the test.
core::Questions withPassage(core::Questions question, const core::Questions &lead)
{
    // Equal titles mean the question is itself the lead and already holds the passage.
    if (question.titleText() == lead.titleText())
        return question;
    question.questionDescription = lead.questionDescription;
    question.imgURL1 = lead.imgURL1;
    question.imgURL2 = lead.imgURL2;
    question.imgURL3 = lead.imgURL3;
    question.thaiImgURL1 = lead.thaiImgURL1;
    question.thaiImgURL2 = lead.thaiImgURL2;
    question.thaiImgURL3 = lead.thaiImgURL3;
    return question;
}

} // namespace

MistakeDrill MistakeDrill::build(const std::vector<MistakeNotebook::Row> &rows)
{
    MistakeDrill drill;
    if (rows.empty())
        return drill;
    drill.section = rows.front().mistake.section;
    drill.firstTestId = rows.front().mistake.testId;

    // These pointers reach into `rows`, so they must not outlive this call; questions and mistakes
    // are copied out below.
    std::vector<const MistakeNotebook::Row *> chosen;
    std::set<QString> titles;
    for (const auto &row : rows) {
        // The section is tested first, so a title from the other section does not use up the name.
        if (row.mistake.section == drill.section && titles.insert(row.mistake.title).second)
            chosen.push_back(&row);
    }

    if (drill.section == core::TestPart::listening) {
        for (const auto *row : chosen) {
            Section page;
            page.audioLinkNoDirection = "nil";
            page.quizDetails.push_back(row->question);
            drill.pages.push_back(std::move(page));
            // A clip is appended for every page, even an empty one, so that pageClips and pages
            // share their indexes.
            drill.pageClips.append(core::json_fields::textOrEmpty(row->question.questionAudio));
            drill.items.push_back(row->mistake);
        }
        return drill;
    }

    // Reading: one page per passage, in the order its first drilled question comes.
    std::vector<std::vector<const MistakeNotebook::Row *>> groups;
    for (const auto *row : chosen) {
        // Section indexes start at 0 in each test, so the test id is needed to tell two passages
        // apart.
        auto group = std::find_if(groups.begin(), groups.end(), [row](const auto &members) {
            return members.front()->mistake.testId == row->mistake.testId
                   && members.front()->sectionIndex == row->sectionIndex;
        });
        if (group == groups.end())
            groups.push_back({row});
        else
            group->push_back(row);
    }
    for (auto &members : groups) {
        // Rows may come as questions 12 then 10; sorted, 10 leads the page and is the one given
        // the passage.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto *a, const auto *b) { return a->mistake.number < b->mistake.number; });
        Section page;
        page.audioLinkNoDirection = "nil";
        for (const auto *row : members) {
            page.quizDetails.push_back(page.quizDetails.empty() ? withPassage(row->question, row->sectionLead)
                                                                : row->question);
            drill.items.push_back(row->mistake);
        }
        drill.pages.push_back(std::move(page));
    }
    return drill;
}

std::vector<core::Mistake> MistakeDrill::answeredRight(const core::Json &scores) const
{
    std::set<QString> right;
    if (scores.is_array()) {
        for (const auto &entry : scores) {
            // Only a score of exactly 1 counts as right, and an entry without a text title is
            // passed over.
            if (core::scoreEntryScore(entry) == 1 && entry.contains("title") && entry["title"].is_string())
                right.insert(QString::fromStdString(entry["title"].get<std::string>()));
        }
    }
    std::vector<core::Mistake> result;
    for (const auto &item : items) {
        if (right.count(item.title))
            result.push_back(item);
    }
    return result;
}

} // namespace quintavel::state
