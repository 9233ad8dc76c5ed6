// Quizzes of every part: titles the app can list and content it can open and score.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace content;

namespace {

// One row per exam part. Part 2 has three answers to choose from, the other parts four.
struct PartCase {
    int part;
    int choices; // answerable choices per question
};

class QuizParts : public ::testing::TestWithParam<PartCase> {};

// Checks a part's title list against its quizzes, then walks each quiz's questions. A failed
// ASSERT ends the test for this part; the other parts run as tests of their own.
TEST_P(QuizParts, AtLeastThreeQuizzesWithMatchingTitlesAndContent) {
    const auto [part, choices] = GetParam();
    // Decides the id mark and the link path: parts 1 to 4 use "LC" and "/addNew/", parts 5 to 7
    // "RC" and "/addNewReading/".
    const bool listening = part <= 4;
    const auto label = "Part" + std::to_string(part);
    const auto file = load(fs::path("quizzes") / (label + ".json"));
    const auto &titles = file["titles"];
    const auto &quizzes = file["quizzes"];
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(quizzes.size(), titles.size());

    std::set<int> numbers;
    for (const auto &title : titles) {
        ASSERT_TRUE(title["quizNumber"].is_number_integer());
        numbers.insert(title["quizNumber"].get<int>());
        for (const char *key : {"testSection", "quizContestID", "quizLink", "Part", "description"})
            EXPECT_TRUE(title[key].is_string()) << key;
        const auto id = title["quizContestID"].get<std::string>();
        SCOPED_TRACE(id);
        EXPECT_NE(id.find("Quiz"), std::string::npos) << "quiz ids are told apart from test ids by \"Quiz\"";
        EXPECT_NE(id.find(listening ? "LC" : "RC"), std::string::npos);
        // A finished quiz's card shows its id from the twelfth character: the quiz's number.
        char number[3];
        // Two digits and the terminator fill the buffer. Quiz 7 gives "07", so its id must be
        // eleven characters followed by "07".
        std::snprintf(number, sizeof number, "%02d", title["quizNumber"].get<int>());
        EXPECT_EQ(id.size() > 11 ? id.substr(11) : std::string(), number);
        EXPECT_EQ(title["Part"], label);
        const auto link = std::string("{testLinkBase}") + (listening ? "/addNew/" : "/addNewReading/") + id;
        EXPECT_EQ(title["quizLink"], link);

        ASSERT_TRUE(quizzes.contains(id));
        const auto &sections = quizzes[id];
        ASSERT_TRUE(sections.is_array());
        ASSERT_FALSE(sections.empty());
        // Runs on across the sections of a quiz: if one section ends at Question 3, the next must
        // start at Question 4.
        int expected = 1;
        for (const auto &section : sections) {
            if (listening) {
                const auto audio = section.value("audioLinkNoDirection", std::string());
                EXPECT_EQ(audio.rfind("{media}/", 0), 0u) << "a listening quiz needs its recording";
            }
            for (const auto &q : section["quizDetails"]) {
                EXPECT_EQ(q["quizContentID"], id);
                EXPECT_EQ(questionNumber(q), expected++);
                ASSERT_TRUE(q["correctChoiceIndex"].is_number_integer());
                const int index = q["correctChoiceIndex"].get<int>();
                EXPECT_GE(index, 1);
                EXPECT_LE(index, choices);
                // The index counts from 1, so 3 gives 'A' + 2, which is "C".
                EXPECT_EQ(q["correctChoice"], std::string(1, static_cast<char>('A' + index - 1)));
                EXPECT_TRUE(explainsInThai(q["answerScript"].get<std::string>()));
                if (part == 2) {
                    EXPECT_NE(q["quizQuestion"].get<std::string>().find("Mark your answer on your answer sheet"),
                              std::string::npos);
                }
                // In parts 6 and 7 the first question of a section carries the picture. The match
                // is by value, not by position.
                if (part >= 6 && q == section["quizDetails"][0]) {
                    EXPECT_EQ(q["imgURL1"].get<std::string>().rfind("{media}/", 0), 0u);
                }
            }
        }
    }
    // Ids end in their number, so distinct numbers mean distinct ids. With equal sizes and each id
    // found in quizzes, no quiz is left without a title.
    EXPECT_EQ(numbers.size(), titles.size()) << "quiz numbers repeat";
}

// A new part needs a row here and a file of the same label in the quizzes folder.
INSTANTIATE_TEST_SUITE_P(Demo, QuizParts,
                         ::testing::Values(PartCase{1, 4}, PartCase{2, 3}, PartCase{3, 4}, PartCase{4, 4},
                                           PartCase{5, 4}, PartCase{6, 4}, PartCase{7, 4}),
                         [](const auto &info) { return "Part" + std::to_string(info.param.part); });

// Puts all ids into one set and counts them as they go in; an id that occurs twice leaves the set
// smaller than the count.
TEST(QuizIds, AreUniqueAcrossPartsAndNeverClashWithTests) {
    std::set<std::string> ids;
    size_t count = 0;
    for (const auto &file : jsonFiles("quizzes")) {
        const auto document = load(file); // kept: the loop walks into it
        for (const auto &item : document.at("quizzes").items()) {
            ids.insert(item.key());
            ++count;
        }
    }
    for (const std::string folder : {"listening", "reading"})
        for (const auto &file : jsonFiles(folder)) {
            // A practice test has its file's stem as its id, so it can be compared with the quiz
            // ids without loading the file.
            ids.insert(file.stem().string());
            ++count;
        }
    EXPECT_EQ(ids.size(), count);
}

} // namespace
