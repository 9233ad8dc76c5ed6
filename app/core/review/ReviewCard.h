#pragma once

#include "core/review/FsrsScheduler.h"

#include <QString>

namespace quintavel::core::review {

// How a word became a card. Only cards of saved words follow the saved-word list: a
// word the learner no longer saves is suspended, a word saved again comes back.
enum class CardSource { savedWord = 0, wordList = 1, quizMistake = 2 };

struct ReviewCard {
    qint64 id = 0;
    QString word;
    CardSource source = CardSource::savedWord;
    bool suspended = false;
    qint64 addedAt = 0;
    CardMemory memory;
};

// One review day: from the local midnight that starts it to the one that starts the
// next. A card due any time in it is today's.
struct ReviewDay {
    qint64 start = 0;
    qint64 end = 0;
};

// One row of the review log: a grade given to a card and what it did.
struct ReviewLogRow {
    qint64 id = 0;
    qint64 cardId = 0;
    qint64 reviewedAt = 0;
    Grade grade = Grade::Good;
    int elapsedDays = 0;
    int scheduledDays = 0;
    CardState stateBefore = CardState::New;
    CardState stateAfter = CardState::New;
};

} // namespace quintavel::core::review
