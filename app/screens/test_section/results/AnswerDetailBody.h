#pragma once

#include "core/models/Questions.h"

#include <QScrollArea>

namespace quintavel::screens {

class ChoiceListView;

// The body of an answer sheet, top to bottom: heading, question text, the choices with
// their marks, the right answer, "อธิบาย" and the explanation.
class AnswerDetailBody : public QScrollArea {
    Q_OBJECT
public:
    ChoiceListView *choiceList() const { return m_choices; }

protected:
    // `showQuestionText` false leaves the question text out; `choiceCount` is 3 or 4.
    AnswerDetailBody(const core::Questions &question, bool showQuestionText, int choiceCount, QWidget *parent);

private:
    ChoiceListView *m_choices;
};

} // namespace quintavel::screens
