#include "screens/answer_vocab/AnswerWords.h"

#include <gtest/gtest.h>

using quintavel::screens::AnswerWords;

namespace {

TEST(AnswerWords, KeepsLetterOnlyWordsOnceInOrderWithoutArticles)
{
    struct Case {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {"The man is reading He is at a desk", {"man", "is", "reading", "he", "at", "desk"}},
        {"I saw AN Apple and the apple", {"saw", "apple", "and"}},
        // Punctuation, digits and Thai make a piece unusable; so does a line break inside it.
        {"desk. desk, 3pm ไทย well-known ok\nnow it's", {}},
        // Only single blanks split: a double blank gives an empty piece, not a word.
        {"on  time", {"on", "time"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnswerWords::fromText(c.text), c.words) << c.text.toStdString();
}

} // namespace
