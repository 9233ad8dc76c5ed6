#pragma once

// The learners' exams in the local preferences store, under one key of their own:
// {user id: exam book}. One key, so that an exam moving from "in progress" to "finished"
// is one atomic write of the store: a program killed at any moment leaves the one or
// the other, never both or neither.

#include "core/exam/ExamRecords.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace quintavel::core {

class ExamStore {
public:
    inline static const QString key = QStringLiteral("fullExams");

    // The book of `userId`. A stored text that does not read gives an empty book (the
    // text is kept aside, see StoredJson), and each exam that does not read is left out,
    // with one log line.
    static QCoro::Task<ExamBook> read(QString userId);
    // Replaces the book of `userId`, keeping every other learner's, in one write.
    static QCoro::Task<void> write(QString userId, ExamBook book);
};

} // namespace quintavel::core
