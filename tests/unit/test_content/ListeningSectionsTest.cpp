/*
 * Checks how a flat list of listening questions is cut into exam sections and how sections are
 * ordered by the number of their first question. The input is built from the fixture's JSON
 * records through `fromJson`, handed to the converter or the sorter, and the result is often
 * reduced to "first-last" texts for comparison. The converter cuts by position and gives no value
 * below 100 questions. The sorter works in place and reports trouble through its return value and
 * an error text.
 */
#include "TestContentFixture.h"
#include "services/test/ConvertListeningModel.h"
#include "services/test/SectionOrder.h"

#include <gtest/gtest.h>

using namespace quintavel;
using core::ActualListeningQuestionDetailModel;
using core::QuizTopSectionDataAndQuestionDetailsModel;
using services::ConvertListeningModel;
using services::SectionOrder;
using Fixture = quintavel::testing::TestContentFixture;

namespace {

class ListeningSections : public Fixture {
protected:
    static std::vector<ActualListeningQuestionDetailModel> questions(int count)
    {
        // Numbers start at 1, so question n sits at index n - 1 and its title agrees with its
        // position.
        std::vector<ActualListeningQuestionDetailModel> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(ActualListeningQuestionDetailModel::fromJson(listeningQuestion(n)));
        return out;
    }

    // "first-last" of each section
    static std::vector<std::string> spans(const std::vector<QuizTopSectionDataAndQuestionDetailsModel> &sections)
    {
        std::vector<std::string> out;
        // Needs sections with at least one question and a number in the first and last titles,
        // since both are read unchecked. A section from "Question 19" to "Question 25" gives
        // "19-25".
        for (const auto &s : sections)
            out.push_back(std::to_string(*s.quizDetails.front().titleNumber()) + "-" +
                          std::to_string(*s.quizDetails.back().titleNumber()));
        return out;
    }
};

// Builds a section from a Reading record, both ends included, so section(47, 54) holds eight
// questions.
QuizTopSectionDataAndQuestionDetailsModel section(int first, int last)
{
    return QuizTopSectionDataAndQuestionDetailsModel::fromJson(Fixture::readingSection(first, last));
}

TEST_F(ListeningSections, HundredQuestionsMakeTheExamsTwentyEightSections)
{
    // Five sections cover questions 1 to 31, with seven questions in 19-25 and six in the others;
    // from 32 on they go in threes. That is 31 + 23 * 3 = 100 questions in 5 + 23 = 28 sections.
    const std::vector<std::string> expected = {
        "1-6",   "7-12",  "13-18", "19-25", "26-31", "32-34", "35-37", "38-40", "41-43", "44-46",
        "47-49", "50-52", "53-55", "56-58", "59-61", "62-64", "65-67", "68-70", "71-73", "74-76",
        "77-79", "80-82", "83-85", "86-88", "89-91", "92-94", "95-97", "98-100"};
    for (int count : {100, 101}) { // a 101st question is ignored
        SCOPED_TRACE(count);
        const auto sections = ConvertListeningModel::convertFirstModelToSecondModel(questions(count));
        ASSERT_TRUE(sections.has_value());
        EXPECT_EQ(spans(*sections), expected);
        std::size_t total = 0;
        for (const auto &s : *sections)
            total += s.quizDetails.size();
        EXPECT_EQ(total, 100u);
    }
    // One question short gives no value at all rather than a shorter last section.
    EXPECT_FALSE(ConvertListeningModel::convertFirstModelToSecondModel(questions(99)).has_value());
    EXPECT_FALSE(ConvertListeningModel::convertFirstModelToSecondModel({}).has_value());
}

TEST_F(ListeningSections, RunsFollowPositionsNotTitles)
{
    auto shuffled = questions(100);
    // Index 50 holds "Question 51", so questions 1 and 51 trade places. The first section must
    // still take the first six positions, whatever their titles say.
    std::swap(shuffled[0], shuffled[50]); // "Question 51" arrives first
    const auto sections = ConvertListeningModel::convertFirstModelToSecondModel(shuffled);
    ASSERT_TRUE(sections.has_value());
    EXPECT_EQ((*sections)[0].quizDetails[0].titleText(), QStringLiteral("Question 51"));
    EXPECT_EQ((*sections)[0].quizDetails.size(), 6u);
}

TEST_F(ListeningSections, MapQuestionFillsEveryField)
{
    const auto source = questions(2);
    const auto mapped = ConvertListeningModel::mapQuestion(source);
    EXPECT_EQ(mapped.audioLinkNoDirection, "nil");
    ASSERT_EQ(mapped.quizDetails.size(), 2u);
    // The second question is checked because its texts carry a 2, so a value taken from the first
    // one would show. Its number is within the first six, which is why it has an image link.
    const auto &q = mapped.quizDetails[1];
    EXPECT_EQ(q.quizContentID, "LT1");
    EXPECT_EQ(q.title, "Question 2");
    EXPECT_EQ(q.imgURL, "https://media.test/p2.png");
    EXPECT_EQ(q.questionAudio, "https://media.test/q2.mp3");
    EXPECT_EQ(q.correctChoice, "B");
    EXPECT_EQ(q.correctChoiceIndex, 2);
    EXPECT_EQ(q.answerScript, "Script 2");
    EXPECT_EQ(q.quizFromTestAudio, "https://media.test/qt2.mp3");
    // The source record calls this `questionText`; likewise `quizContentID` above comes from
    // `questionContentID`.
    EXPECT_EQ(q.quizQuestion, "What is said in talk 2?");
    EXPECT_EQ(q.choice.A, "a2");
    EXPECT_EQ(q.choice.D, "d2");
    // Fields without a source are filled in two ways, the text "nil" here and a JSON null below.
    // `quesionNumber` is null although the source record has a `questionNumber`.
    for (const auto *nil : {&q.imgURL1, &q.imgURL2, &q.imgURL3, &q.questionDescription})
        EXPECT_EQ(*nil, "nil");
    for (const auto *empty : {&q.thaiImgURL1, &q.thaiImgURL2, &q.thaiImgURL3, &q.quesionNumber})
        EXPECT_TRUE(empty->is_null());
}

TEST_F(ListeningSections, SectionsAreOrderedByTheirFirstQuestionNumber)
{
    // The numbers are chosen so that sorting by text would fail: "Question 100" comes before
    // "Question 31" as text, but 100 belongs after 99.
    std::vector<QuizTopSectionDataAndQuestionDetailsModel> sections = {section(47, 54), section(100, 100),
                                                                      section(1, 30), section(99, 99),
                                                                      section(31, 34)};
    QString error;
    ASSERT_TRUE(SectionOrder::sortByFirstQuestion(sections, error));
    EXPECT_EQ(spans(sections), (std::vector<std::string>{"1-30", "31-34", "47-54", "99-99", "100-100"}));
}

TEST_F(ListeningSections, UnreadableFirstQuestionsStopTheOrdering)
{
    // Three ways for the first number to be unreadable: no question at all, a title without
    // digits, and a title that is a JSON number instead of text.
    auto empty = section(1, 1);
    empty.quizDetails.clear();
    auto lettered = section(5, 5);
    lettered.quizDetails[0].title = "Question five";
    auto numeric = section(6, 6);
    numeric.quizDetails[0].title = 6;

    for (const auto &bad : {empty, lettered, numeric}) {
        // The readable section is there to force a comparison, which is where the bad one is
        // noticed.
        std::vector<QuizTopSectionDataAndQuestionDetailsModel> sections = {section(7, 9), bad};
        QString error;
        EXPECT_FALSE(SectionOrder::sortByFirstQuestion(sections, error));
        EXPECT_FALSE(error.isEmpty());
        // A lone section is never compared, so it is kept as it is.
        std::vector<QuizTopSectionDataAndQuestionDetailsModel> alone = {bad};
        EXPECT_TRUE(SectionOrder::sortByFirstQuestion(alone, error));
    }
}

} // namespace
