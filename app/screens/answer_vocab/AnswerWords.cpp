/*
 * Reduces an answer's text to its distinct plain words: "The cat sat, a Cat ran" gives "cat" and
 * "ran".
 */
#include "AnswerWords.h"

#include <QSet>

namespace quintavel::screens {

namespace {
bool asciiLettersOnly(const QString &piece)
{
    // Two blanks in a row, or one at either end, produce an empty piece, which the loop below
    // would let through as a word.
    if (piece.isEmpty())
        return false;
    for (const QChar c : piece) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}
} // namespace

QStringList AnswerWords::fromText(const QString &answerText)
{
    static const QSet<QString> skipped{QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("the"),
                                       QStringLiteral("i")};
    QStringList words;
    QSet<QString> seen;
    // Split at each single blank: other white space stays inside a piece, which is then dropped.
    for (const QString &piece : answerText.split(QLatin1Char(' '))) {
        // A piece is dropped whole, not trimmed, so "sat," and "don't" leave nothing behind.
        if (!asciiLettersOnly(piece))
            continue;
        // Lowered before both lookups, so "The" is skipped and "Cat" counts as a repeat of "cat".
        const QString word = piece.toLower();
        if (skipped.contains(word) || seen.contains(word))
            continue;
        seen.insert(word);
        words << word;
    }
    return words;
}

} // namespace quintavel::screens
