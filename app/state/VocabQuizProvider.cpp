#include "state/VocabQuizProvider.h"
#include "state/Providers.h"

#include <QSet>
#include <algorithm>
#include <random>

namespace quintavel::state {

namespace {

// A fresh pseudo-random source for each draw, seeded from the system.
std::mt19937 freshSource()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937(seed);
}

} // namespace

QCoro::Task<QString> VocabQuizProvider::randomQuiz()
{
    if (isSubmitted)
        co_return QString();
    // A word the pool holds twice (a list added twice, lists sharing words) must not
    // fill two choices: that would make two identical right answers.
    if (QSet<QString>(wordPool.cbegin(), wordPool.cend()).size() < 3)
        throw TooFewWords("the vocabulary quiz needs at least three different words");

    auto source = freshSource();
    std::shuffle(wordPool.begin(), wordPool.end(), source);
    choices.clear();
    for (const QString &word : std::as_const(wordPool)) {
        if (!choices.contains(word))
            choices << word;
        if (choices.size() == 3)
            break;
    }
    answer = choices.first();
    std::shuffle(choices.begin(), choices.end(), source);
    co_return QString();
}

VocabQuizProvider &vocabQuiz()
{
    return Providers::get<VocabQuizProvider>();
}

} // namespace quintavel::state
