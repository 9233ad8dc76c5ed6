/*
 * Stacks the pieces of one answer into a single scrolling column. The constructor turns the
 * question's fields into text through AnswerText, has QuestionPresentation make most of the
 * widgets, and keeps a pointer only to the choice list. The subclass decides whether the question
 * text shows and how many choices there are.
 */
#include "AnswerDetailBody.h"

#include "AnswerText.h"
#include "screens/test_section/ChoiceListView.h"
#include "screens/test_section/QuestionPresentation.h"
#include "ui/Theme.h"

#include <QVBoxLayout>

namespace quintavel::screens {

AnswerDetailBody::AnswerDetailBody(const core::Questions &question, bool showQuestionText, int choiceCount,
                                   QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("answerDetail"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("answerDetailBody"));
    // The name selector keeps the white to this widget; a bare rule would also reach its children.
    body->setStyleSheet(QStringLiteral("#answerDetailBody { background: white; }"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 30, 15, ui::Spacing::l);
    column->setSpacing(ui::Spacing::s);
    auto add = [column](QWidget *piece) {
        if (piece)
            column->addWidget(piece);
    };

    const QString heading = AnswerText::heading(question);
    add(QuestionPresentation::showText(heading, body, true));
    if (showQuestionText)
        add(QuestionPresentation::showText(AnswerText::textForm(question.quizQuestion), body, false));
    // A count of 3 keeps A, B and C and drops the fourth text.
    m_choices = new ChoiceListView(AnswerText::choices(question).mid(0, choiceCount),
                                   int(question.correctIndex().value_or(0)), heading, body, false);
    column->addWidget(m_choices);
    add(QuestionPresentation::showAnswerText(body, AnswerText::textForm(question.correctChoice)));
    add(QuestionPresentation::showText(QStringLiteral("อธิบาย"), body, true));
    add(QuestionPresentation::showText(AnswerText::textForm(question.answerScript), body, false));
    column->addStretch(1);
    // Set last, with the layout in place; the scroll area then owns the body, which was made
    // without a parent.
    setWidget(body);
}

} // namespace quintavel::screens
