/*
 * Hands the question to AnswerDetailBody together with two fixed constructor arguments.
 */
#include "ReadingAnswerDetail.h"

namespace quintavel::screens {

ReadingAnswerDetail::ReadingAnswerDetail(const core::Questions &question, QWidget *parent)
    : AnswerDetailBody(question, true, 4, parent)
{
}

} // namespace quintavel::screens
