/*
 * Turns a question's JSON fields into the texts an answer sheet shows or looks up words in. The
 * other methods pass each field through textForm, so null and non-text values are handled in one
 * place.
 */
#include "AnswerText.h"

namespace quintavel::screens {

using core::Json;

QString AnswerText::textForm(const Json &value)
{
    if (value.is_null())
        return {};
    // Strings are taken directly because dump would put quotes around them; a number 12 is dumped
    // as "12".
    if (value.is_string())
        return core::json_fields::toQString(value.get_ref<const std::string &>());
    return QString::fromStdString(value.dump());
}

QString AnswerText::heading(const core::Questions &question)
{
    return question.title.is_null() ? textForm(question.quesionNumber) : textForm(question.title);
}

// A null choice still fills its place with an empty text, so index 0 to 3 always means A to D.
QStringList AnswerText::choices(const core::Questions &question)
{
    return {textForm(question.choice.A), textForm(question.choice.B), textForm(question.choice.C),
            textForm(question.choice.D)};
}

// Script "He left.", question "nil", A "Yes", B "Choice B" and null C and D give "He leftYes".
QString AnswerText::listeningVocabulary(const core::Questions &question)
{
    QString text = textForm(question.answerScript).remove(QLatin1Char('.'));
    const QString ask = textForm(question.quizQuestion);
    if (!question.quizQuestion.is_null() && ask != QStringLiteral("nil")
        && ask != QStringLiteral("Mark your answer on your answer sheet")
        && ask != QStringLiteral("Mark your answer on your answer sheet."))
        text += ask;
    const QStringList texts = choices(question);
    const Json *values[] = {&question.choice.A, &question.choice.B, &question.choice.C, &question.choice.D};
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        // A placeholder is dropped only under its own letter: "Choice B" goes as the second choice
        // but would stay as the first.
        if (!values[i]->is_null() && texts[i] != QStringLiteral("Choice ") + letters[i])
            text += texts[i];
    }
    return text;
}

QString AnswerText::readingVocabulary(const core::Questions &question)
{
    return textForm(question.quizQuestion) + choices(question).join(QString()) + textForm(question.answerScript);
}

} // namespace quintavel::screens
