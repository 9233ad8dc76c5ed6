// The full practice tests of the demo follow the exam's layout and read as the app
// expects: every question answerable, every answer explained in Thai and English.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace content;

namespace {

// Turns a one-based answer index into its letter: index 3 is kLetters[2], "C". Callers must not
// allow more than four choices, or the lookup leaves the array.
const char *kLetters[] = {"A", "B", "C", "D"};

// True for text that starts with "{media}/" and ends in the extension: "{media}/a.png" passes,
// "nil" and null do not. The size test comes before the subtraction, which would wrap on a text
// shorter than the extension.
bool isMedia(const json &value, const std::string &extension) {
    if (!value.is_string()) return false;
    const auto text = value.get<std::string>();
    return text.rfind("{media}/", 0) == 0 && text.size() > extension.size() &&
           text.compare(text.size() - extension.size(), extension.size(), extension) == 0;
}

// All four letters must hold their stock text, "Choice A" to "Choice D". A missing letter reads as
// empty and gives false.
bool isPlaceholder(const json &choice) {
    for (const char *letter : kLetters)
        if (choice.value(letter, std::string()) != std::string("Choice ") + letter) return false;
    return true;
}

// The catalogue entry as the app decrypts it (the server adds detailsLink).
void expectTitle(const json &title, const std::string &section, int &index) {
    for (const char *key : {"title", "imageLink", "rcOrLCID", "soundLink", "displayTitle", "pdfLink"}) {
        ASSERT_TRUE(title.contains(key)) << key;
        EXPECT_TRUE(isTextOrNull(title[key])) << key;
    }
    // Asserted before get<int>(), which throws on text. A failed ASSERT leaves this helper only;
    // the calling test goes on with index still 0.
    ASSERT_TRUE(title["index"].is_number_integer());
    index = title["index"].get<int>();
    EXPECT_FALSE(title.contains("detailsLink"));
    EXPECT_EQ(title["rcOrLCID"], section);
    EXPECT_TRUE(isMedia(title["imageLink"], ".png"));
}

// Checks one question's answer and explanation. The choices argument limits the index alone: with
// 3, "D" cannot be correct, yet the choice object must still hold a text for all four letters.
void expectChosenAnswer(const json &q, int choices) {
    ASSERT_TRUE(q["correctChoiceIndex"].is_number_integer());
    const int index = q["correctChoiceIndex"].get<int>();
    // The bounds are fatal because the index selects from kLetters below.
    ASSERT_GE(index, 1);
    ASSERT_LE(index, choices);
    EXPECT_EQ(q["correctChoice"], kLetters[index - 1]);
    ASSERT_TRUE(q["choice"].is_object());
    for (const char *letter : kLetters) EXPECT_TRUE(q["choice"][letter].is_string()) << letter;
    const auto script = q["answerScript"].get<std::string>();
    EXPECT_TRUE(explainsInThai(script)) << "explanation without Thai";
    EXPECT_TRUE(hasLatinWord(script)) << "explanation without English";
}

void expectDistinctChoices(const json &choice) {
    std::set<std::string> texts;
    for (const char *letter : kLetters) {
        const auto text = choice.value(letter, std::string());
        EXPECT_FALSE(text.empty()) << letter;
        texts.insert(text);
    }
    // Two equal texts fall together in the set, which then holds three.
    EXPECT_EQ(texts.size(), 4u) << choice.dump();
}

class ListeningTests : public ::testing::TestWithParam<fs::path> {};

// Walks the questions by position and picks the rules from the number: 1 to 6 are photographs, 7
// to 31 responses and 32 to 100 sets of three.
TEST_P(ListeningTests, HundredQuestionsInTheExamLayout) {
    const auto test = load(GetParam());
    const auto id = GetParam().stem().string();
    // Quiz ids contain "Quiz" and, for listening, "LC", so a practice test's id must contain
    // neither.
    EXPECT_EQ(id.find("Quiz"), std::string::npos);
    EXPECT_EQ(id.find("LC"), std::string::npos);
    int index = 0;
    expectTitle(test["title"], "Listening", index);
    EXPECT_TRUE(isMedia(test["title"]["soundLink"], ".mp3"));

    const auto &questions = test["questions"];
    // Fatal, because the loops below index the questions up to 99 without asking again.
    ASSERT_EQ(questions.size(), 100u);
    for (int n = 1; n <= 100; ++n) {
        const auto &q = questions[n - 1];
        SCOPED_TRACE("Question " + std::to_string(n));
        for (const char *key : {"questionContentID", "title", "imgURL", "questionText", "correctChoice",
                                "correctChoiceIndex", "answerScript", "questionAudio", "quizFromTestAudio",
                                "choice", "questionNumber"})
            ASSERT_TRUE(q.contains(key)) << key;
        EXPECT_EQ(q["questionContentID"], id);
        // Position, title and questionNumber must name the same number: entry 0 is "Question 1"
        // and 1.
        EXPECT_EQ(questionNumber(q), n);
        EXPECT_EQ(q["questionNumber"], n);
        EXPECT_TRUE(isMedia(q["questionAudio"], ".mp3"));
        const auto text = q["questionText"].get<std::string>();
        const bool markYourAnswer = text.find("Mark your answer on your answer sheet") != std::string::npos;
        if (n <= 6) { // photographs: a picture and four spoken statements
            EXPECT_TRUE(isMedia(q["imgURL"], ".png"));
            EXPECT_TRUE(isPlaceholder(q["choice"]));
            EXPECT_FALSE(markYourAnswer);
            expectChosenAnswer(q, 4);
        } else if (n <= 31) { // question-response: three spoken answers
            // A question without a picture says so with the text "nil", not with null or a missing
            // key.
            EXPECT_EQ(q["imgURL"], "nil");
            EXPECT_TRUE(markYourAnswer);
            EXPECT_TRUE(isPlaceholder(q["choice"]));
            expectChosenAnswer(q, 3);
        } else { // conversations and talks: printed questions and choices
            EXPECT_FALSE(markYourAnswer);
            // Placeholder texts would also be distinct, so they have to be ruled out separately.
            EXPECT_FALSE(isPlaceholder(q["choice"]));
            expectDistinctChoices(q["choice"]);
            expectChosenAnswer(q, 4);
        }
    }
    // Sets of three share the recording of their conversation or talk; neighbours differ.
    for (int first = 32; first <= 98; first += 3) {
        SCOPED_TRACE("set from Question " + std::to_string(first));
        // Entries count from 0: the set from Question 32 is entries 31, 32 and 33. The last of the
        // 23 sets starts at Question 98.
        const auto &audio = questions[first - 1]["questionAudio"];
        EXPECT_EQ(questions[first]["questionAudio"], audio);
        EXPECT_EQ(questions[first + 1]["questionAudio"], audio);
        // The set from Question 98 has no neighbour; its entry first + 2 would be 100, one past
        // the end. Just adjacent sets are compared, so a recording reused further away passes.
        if (first + 3 <= 98) {
            EXPECT_NE(questions[first + 1]["questionAudio"], questions[first + 2]["questionAudio"]);
        }
    }
    // The app cuts a test into runs 1-6, 7-12, 13-18, 19-25, 26-31; a run taken as a
    // quiz plays its first question's quiz clip.
    for (int first : {1, 7, 13, 19, 26}) EXPECT_TRUE(isMedia(questions[first - 1]["quizFromTestAudio"], ".mp3")) << first;
}

// The folder is read when the tests are registered, so a new file becomes a test without a change
// here. GoogleTest accepts only letters, digits and underscores in these names, which limits the
// file names.
INSTANTIATE_TEST_SUITE_P(Demo, ListeningTests, ::testing::ValuesIn(jsonFiles("listening")),
                         [](const auto &info) { return info.param.stem().string(); });

class ReadingTests : public ::testing::TestWithParam<fs::path> {};

// Sections differ in length, so expected links them: each must begin where the one before ended,
// and the final value shows that the chain reaches Question 100.
TEST_P(ReadingTests, HundredQuestionsInSetsThatRespectThePartBoundaries) {
    const auto test = load(GetParam());
    const auto id = GetParam().stem().string();
    EXPECT_EQ(id.find("Quiz"), std::string::npos);
    EXPECT_EQ(id.find("RC"), std::string::npos);
    int index = 0;
    expectTitle(test["title"], "Reading", index);

    int expected = 1;
    for (const auto &section : test["sections"]) {
        ASSERT_TRUE(section["quizDetails"].is_array());
        ASSERT_TRUE(section.contains("audioLinkNoDirection"));
        const auto &qs = section["quizDetails"];
        ASSERT_FALSE(qs.empty());
        const int first = questionNumber(qs[0]);
        // Derived from the size: a section starting at 47 with three questions ends at 49. The
        // inner loop checks that the titles agree.
        const int last = first + static_cast<int>(qs.size()) - 1;
        SCOPED_TRACE("section " + std::to_string(first) + "-" + std::to_string(last));
        EXPECT_EQ(first, expected) << "sections out of order or not contiguous";
        // Continues from the section's own numbers, so one gap is reported once and not again for
        // the sections after it.
        expected = last + 1;
        if (first == 1) {
            EXPECT_EQ(last, 30) << "incomplete sentences are questions 1-30";
        } else {
            // Sets lie within 31 to 46 or from 47 on. A set of 45 to 47 fails, as it starts in the
            // first range and ends outside it.
            EXPECT_TRUE((first <= 46 && last <= 46) || first >= 47) << "a set crosses a part boundary";
            EXPECT_GE(qs.size(), 2u);
            EXPECT_LE(qs.size(), 5u);
        }
        for (size_t k = 0; k < qs.size(); ++k) {
            const auto &q = qs[k];
            SCOPED_TRACE(q.value("title", std::string("?")));
            for (const char *key : {"quizContentID", "title", "imgURL", "questionAudio", "correctChoice",
                                    "correctChoiceIndex", "answerScript", "choice", "quizQuestion",
                                    "questionDescription", "imgURL1", "imgURL2", "imgURL3", "thaiImgURL1",
                                    "thaiImgURL2", "thaiImgURL3", "quesionNumber", "quizFromTestAudio"})
                ASSERT_TRUE(q.contains(key)) << key;
            EXPECT_EQ(q["quizContentID"], id);
            EXPECT_EQ(questionNumber(q), first + static_cast<int>(k));
            // Reading has no placeholder choices; each of its questions prints four different
            // texts.
            expectDistinctChoices(q["choice"]);
            expectChosenAnswer(q, 4);
            // Passage sets carry the passage and its Thai version on their first question.
            const bool passageSet = first >= 31;
            if (passageSet && k == 0) {
                EXPECT_TRUE(isMedia(q["imgURL1"], ".png"));
                EXPECT_TRUE(isMedia(q["thaiImgURL1"], ".png"));
            } else {
                // Covers the single sentences of 1 to 30 and the later questions of a set, so a
                // passage is not attached twice.
                EXPECT_EQ(q["imgURL1"], "nil");
            }
        }
    }
    // Ending at Question 100 leaves 101 here. A test without sections would leave 1 and fail.
    EXPECT_EQ(expected, 101) << "the test does not end at Question 100";
}

INSTANTIATE_TEST_SUITE_P(Demo, ReadingTests, ::testing::ValuesIn(jsonFiles("reading")),
                         [](const auto &info) { return info.param.stem().string(); });

// Compares the number of distinct indexes with the number of files. The set is new for each
// folder, so a listening and a reading test may share an index.
TEST(Catalogue, EachSectionHasTwoTestsWithDistinctIndexes) {
    for (const std::string folder : {"listening", "reading"}) {
        std::set<int> indexes;
        for (const auto &file : jsonFiles(folder)) indexes.insert(load(file)["title"]["index"].get<int>());
        EXPECT_GE(jsonFiles(folder).size(), 2u) << folder;
        EXPECT_EQ(indexes.size(), jsonFiles(folder).size()) << folder;
    }
}

} // namespace
