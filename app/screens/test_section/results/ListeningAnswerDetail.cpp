#include "ListeningAnswerDetail.h"

#include "AnswerText.h"

namespace quintavel::screens {

namespace {
// A Listening question text is left out when absent or "nil"; a question that only says
// to mark the answer sheet has three spoken choices.
bool hasQuestionText(const core::Questions &question)
{
    return !question.quizQuestion.is_null() && AnswerText::textForm(question.quizQuestion) != QStringLiteral("nil");
}

int choiceCount(const core::Questions &question)
{
    return AnswerText::textForm(question.quizQuestion).contains(QStringLiteral("Mark your answer on your answer sheet"))
               ? 3
               : 4;
}
} // namespace

ListeningAnswerDetail::ListeningAnswerDetail(const core::Questions &question, QWidget *parent)
    : AnswerDetailBody(question, hasQuestionText(question), choiceCount(question), parent)
{
}

} // namespace quintavel::screens
