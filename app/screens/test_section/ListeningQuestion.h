#pragma once

// One question of a Listening test or quiz: title, picture, question text (by part),
// three or four choices, and in review the correct answer and its answer sheet.

#include "screens/test_section/QuestionView.h"

namespace quintavel::screens {

class ListeningQuestion : public QuestionView {
    Q_OBJECT
public:
    // The Part 2 direction that stands for a question with three spoken choices.
    inline static const QString markYourAnswer = QStringLiteral("Mark your answer on your answer sheet");

    ListeningQuestion(const core::Questions &question, bool isLastOnPage, QWidget *parent = nullptr);

    QString questionText() const { return m_questionText; }

    // The question text a part shows: none in Part 1, the direction in Part 2.
    static QString questionTextFor(const QString &selectedPart, const core::Questions &question);

private:
    QString m_questionText;
};

} // namespace quintavel::screens
