/*
 * Gives AnswerDetailBody a Reading variant whose constructor needs only the question and an
 * optional parent.
 */
#pragma once

#include "AnswerDetailBody.h"

namespace quintavel::screens {

class ReadingAnswerDetail : public AnswerDetailBody {
    Q_OBJECT
public:
    explicit ReadingAnswerDetail(const core::Questions &question, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
