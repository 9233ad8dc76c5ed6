#pragma once

#include <QString>
#include <QStringList>

namespace quintavel::screens {

// The English words of an answer, as the vocabulary screen lists them.
class AnswerWords {
public:
    // Pieces between single blanks that are ASCII letters only, in lower case, without
    // "a", "an", "the" and "i", each word once, in order of first appearance.
    static QStringList fromText(const QString &answerText);
};

} // namespace quintavel::screens
