#pragma once

#include "core/models/Questions.h"

#include <QString>
#include <QStringList>

namespace quintavel::screens {

// The texts an answer sheet reads from its question.
class AnswerText {
public:
    // A field as text: a text as it is, a number or other value written out, nothing for null.
    static QString textForm(const core::Json &value);
    // The sheet's heading: the title, or the question number when there is no title.
    static QString heading(const core::Questions &question);
    // The four choice texts, A to D.
    static QStringList choices(const core::Questions &question);

    // The text the "vocabulary" link makes its word list from: the pieces are joined end
    // to end without a separator.
    // Listening: the script without full stops, the question text unless absent or the
    // answer-sheet direction, and the choices that are not placeholders ("Choice A"...).
    static QString listeningVocabulary(const core::Questions &question);
    // Reading: question, choices A to D and script as they are.
    static QString readingVocabulary(const core::Questions &question);
};

} // namespace quintavel::screens
