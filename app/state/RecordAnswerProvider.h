#pragma once

#include "core/Fetched.h"
#include "core/models/AnswerRecordModel.h"
#include "core/models/FinishQuizModel.h"
#include "core/TestPart.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

namespace quintavel::state {

// Answer records of tests and quizzes on the content server: saved at submit, listed
// on a test's records screen, deleted from it. Saves and deletes are writes of the
// outbox: they answer "success" once the server has them and "fail" while they wait
// there (they go by themselves later) or when the server refused them. Records are filed under the stored test
// id and user id and a part text; the records of a test taken section by section are
// filed under the section's key instead.
class RecordAnswerProvider : public QObject {
    Q_OBJECT
public:
    using Section = core::QuizTopSectionDataAndQuestionDetailsModel;

    using QObject::QObject;

    QList<core::AnswerRecordModel> answerRecords;     // the open records screen's test, as last read
    // The kept section records of the current test, in reply order, as last read.
    QList<core::FinishQuizModel> quizFromTestRecords;
    // The sections last returned by getTestFromQuizData.
    std::vector<Section> quizFromTestSections;

    // Record ids of an older layout of the Listening sections, which match no section
    // today; such records are dropped as soon as they are read.
    static const QStringList ignoredRecordIds;

    // "<title of the first question> - <title of the last question>", the key a section's
    // record is saved, listed and deleted under. Throws for a section without questions.
    static QString sectionKey(const Section &section);

    void notifyListeners() { emit changed(); }

    QCoro::Task<QString> saveAnswerToCloud(core::Json answers, QString part, core::Json scores, core::Json timeUse);
    // The records in reply order (also kept in answerRecords, without notifying);
    // empty on any failure (logged).
    QCoro::Task<QList<core::AnswerRecordModel>> getAnswerFromCloud(QString part);
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<QList<core::AnswerRecordModel>>> fetchAnswerRecords(QString part);
    QCoro::Task<QString> deleteAnswerInCloud(QString part, QString timestamp);
    // The finished tests or quizzes of `part` with their attempts, in reply order; a record
    // that cannot be decrypted or read is left out; empty on any failure (logged).
    QCoro::Task<QList<core::FinishQuizModel>> getQuizAnswerFromCloud(QString part);
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<QList<core::FinishQuizModel>>> fetchQuizAnswers(QString part);
    // Deletes every attempt of quiz `quizId` in `part` (callers pass the label without
    // blanks).
    QCoro::Task<QString> deleteQuizAnswerInCloud(QString part, QString quizId);

    // The section records of the stored test id, in reply order; empty on any failure (logged).
    QCoro::Task<QList<core::FinishQuizModel>> getQuizFromTestCloud();
    // The same, telling a failed read from an empty one.
    QCoro::Task<core::Fetched<QList<core::FinishQuizModel>>> fetchQuizFromTestRecords();
    QCoro::Task<QString> saveQuizFromTestToCloud(core::Json answers, QString quizTitle, core::Json scores,
                                                 core::Json timeUse);
    QCoro::Task<QString> deleteQuizFromTestCloud(QString quizTitle);

    // The sections of the test at `testLink` (Reading when `part` is reading, else
    // Listening) that have no record yet, or, when `finished`, those that have one.
    // The test is fetched first: it stores the test id that the record fetch sends.
    // Keeps the records and the result in the fields above, without notifying. Throws
    // when a section has no questions; a failed fetch of the test gives no sections,
    // a failed fetch of the records leaves every section unfinished.
    QCoro::Task<std::vector<Section>> getTestFromQuizData(QString testLink, bool finished, core::TestPart part);
    // The same, marked failed when the list that `finished` shows could not be read:
    // the test's content for the unfinished sections, the records for the finished ones.
    QCoro::Task<core::Fetched<std::vector<Section>>> fetchTestFromQuizData(QString testLink, bool finished,
                                                                          core::TestPart part);

signals:
    void changed();
};

} // namespace quintavel::state
