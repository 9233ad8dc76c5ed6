/*
 * Cuts a flat list of questions into sections at fixed positions and copies each question into the
 * section model. convertFirstModelToSecondModel checks the length, walks kRunStarts and hands each
 * run to mapQuestion as a span, so questions are copied only there. Nothing checks the order of
 * the questions, so the caller has to supply them in exam order.
 */
#include "services/test/ConvertListeningModel.h"

#include <array>

namespace quintavel::services {

namespace {

// Serves both as the minimum length and as the end of the last run, so each start in kRunStarts
// must stay below it.
constexpr std::size_t kQuestionCount = 100;

// Start positions of the runs; each run ends where the next starts (the last at 100).
constexpr std::array<std::size_t, 28> kRunStarts = {
    0,                                                    // part 1: 1-6
    6, 12, 18, 25,                                        // part 2: 7-31
    31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64, 67,  // part 3: 32-70
    70, 73, 76, 79, 82, 85, 88, 91, 94, 97,              // part 4: 71-100
};

// The text "nil", not a JSON null: fields given this value differ from those left null.
const core::Json kNil = "nil";

} // namespace

std::optional<std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>>
ConvertListeningModel::convertFirstModelToSecondModel(
    const std::vector<core::ActualListeningQuestionDetailModel> &questions)
{
    // Guards the spans below, which would otherwise reach past the end of a shorter list.
    if (questions.size() < kQuestionCount)
        return std::nullopt;
    const std::span<const core::ActualListeningQuestionDetailModel> all(questions.data(), kQuestionCount);
    std::vector<core::QuizTopSectionDataAndQuestionDetailsModel> sections;
    sections.reserve(kRunStarts.size());
    for (std::size_t i = 0; i < kRunStarts.size(); ++i) {
        // For i = 3 the run goes from 18 to 25, the seven questions 19-25. For i = 27 there is no
        // next start, so it goes from 97 to 100, questions 98-100.
        const std::size_t end = i + 1 < kRunStarts.size() ? kRunStarts[i + 1] : kQuestionCount;
        sections.push_back(mapQuestion(all.subspan(kRunStarts[i], end - kRunStarts[i])));
    }
    return sections;
}

core::QuizTopSectionDataAndQuestionDetailsModel
ConvertListeningModel::mapQuestion(std::span<const core::ActualListeningQuestionDetailModel> run)
{
    core::QuizTopSectionDataAndQuestionDetailsModel section;
    section.audioLinkNoDirection = kNil;
    section.quizDetails.reserve(run.size());
    for (const auto &listening : run) {
        core::Questions question;
        question.quizContentID = listening.questionContentID;
        question.title = listening.title;
        question.imgURL = listening.imgURL;
        question.questionAudio = listening.questionAudio;
        question.correctChoice = listening.correctChoice;
        question.correctChoiceIndex = listening.correctChoiceIndex;
        question.answerScript = listening.answerScript;
        question.quizFromTestAudio = listening.quizFromTestAudio;
        question.choice = listening.choice;
        // The one text that changes its name on the way: questionText becomes quizQuestion.
        question.quizQuestion = listening.questionText;
        question.imgURL1 = kNil;
        question.imgURL2 = kNil;
        question.imgURL3 = kNil;
        question.questionDescription = kNil;
        // thaiImgURL1-3 and quesionNumber stay null
        section.quizDetails.push_back(std::move(question));
    }
    return section;
}

} // namespace quintavel::services
