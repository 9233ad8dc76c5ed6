#pragma once

// The mistake notebook's mastery marks in the local preferences store, under a key of
// their own: one JSON object {user id: {test id: {question title: attempt stamp}}}, so
// every learner who signs in on this computer keeps their own marks.

#include "core/Mistakes.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::core {

class MasteryStore {
public:
    inline static const QString key = QStringLiteral("mistakeMastery");

    // The marks of `userId`. A stored text that is not such an object reads as no marks,
    // with one log line.
    static QCoro::Task<MasteryMarks> read(QString userId);
    // Adds `marks` to those of `userId` (a question marked again takes the new stamp),
    // keeping every other learner's marks, in one write.
    static QCoro::Task<void> add(QString userId, MasteryMarks marks);
};

} // namespace quintavel::core
