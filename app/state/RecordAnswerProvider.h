#pragma once

#include "core/models/AnswerRecordModel.h"
#include "core/models/FinishQuizModel.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace quintavel::state {

// Answer records of tests and quizzes on the content server: saved at submit, listed
// on a test's records screen, deleted from it. Records are filed under the stored test
// id and user id and a part text.
class RecordAnswerProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<core::AnswerRecordModel> answerRecords;     // the open records screen's test, as last read
    QList<core::FinishQuizModel> quizFromTestRecords;
    QList<core::QuizTopSectionDataAndQuestionDetailsModel> quizFromTestSections;

    void notifyListeners() { emit changed(); }

    // "success" once the server answered at all, "fail" on any failure (logged).
    QCoro::Task<QString> saveAnswerToCloud(core::Json answers, QString part, core::Json scores, core::Json timeUse);
    // The records in reply order (also kept in answerRecords, without notifying);
    // empty on any failure (logged).
    QCoro::Task<QList<core::AnswerRecordModel>> getAnswerFromCloud(QString part);
    // "success" or "fail" (logged).
    QCoro::Task<QString> deleteAnswerInCloud(QString part, QString timestamp);
    // The finished tests or quizzes of `part` with their attempts, in reply order; a record
    // that cannot be decrypted or read is left out; empty on any failure (logged).
    QCoro::Task<QList<core::FinishQuizModel>> getQuizAnswerFromCloud(QString part);

signals:
    void changed();
};

} // namespace quintavel::state
