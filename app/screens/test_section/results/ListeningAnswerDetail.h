/*
 * Fits AnswerDetailBody to Listening by working out its two display options from the question.
 */
#pragma once

#include "AnswerDetailBody.h"

namespace quintavel::screens {

class ListeningAnswerDetail : public AnswerDetailBody {
    Q_OBJECT
public:
    explicit ListeningAnswerDetail(const core::Questions &question, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
