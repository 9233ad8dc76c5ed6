#pragma once

#include "core/TestPart.h"
#include "core/exam/ExamRecords.h"
#include "core/models/FinishQuizModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

namespace quintavel::state {

// A failure inside the dashboard's computation: a record list with no attempt, or a
// score entry that does not read as whole numbers.
class AnalyticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One full-test attempt on the score trend: when it was saved, its scaled score, and
// whether it was a section of a full exam.
struct ScoreTrendPoint {
    qint64 timestamp = 0; // milliseconds since 1970 UTC
    int score = 0;        // 0 to 495
    bool fromExam = false;
    QString testId;       // what the point is told apart by: its test and number right
    int correct = 0;

    bool operator==(const ScoreTrendPoint &other) const
    {
        return timestamp == other.timestamp && score == other.score && fromExam == other.fromExam;
    }
};

// The figures of the analytics dashboard, computed from the learner's full-test answer
// records each time the dashboard is shown. Nothing is stored or sent.
class AnalyticProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<int> readingTotals;            // number right of each Reading attempt, in record order
    QList<int> listeningTotals;
    std::array<QList<int>, 7> partCounts; // Parts 1 to 7: number right in the part of each attempt
    int readingAverage = 0;
    int listeningAverage = 0;
    int readingScore = 0;
    int listeningScore = 0;
    std::array<int, 7> partAverages{};
    // Every attempt's scaled score, oldest first (attempts without a readable time are left out).
    QList<ScoreTrendPoint> listeningTrend;
    QList<ScoreTrendPoint> readingTrend;

    // Fetches the Reading then the Listening records and recomputes every figure from
    // them alone, marking the points of the learner's full exams; returns the Reading records. Throws AnalyticError when the records
    // cannot be read as scores. Does not notify.
    QCoro::Task<QList<core::FinishQuizModel>> getDataForAnalyticDashBoard();

    // The mean of listeningTotals / readingTotals (not a number when empty).
    double calculateListeningScore() const;
    double calculateReadingScore() const;

    // The computation without the fetches: every figure from these records.
    void computeFrom(const QList<core::FinishQuizModel> &reading, const QList<core::FinishQuizModel> &listening);
    // Marks the trend points that were sections of these finished exams.
    void markExamAttempts(const std::vector<core::FinishedExam> &exams);

    int attempts() const { return int(readingTotals.size() + listeningTotals.size()); }

    void notifyListeners() { emit changed(); }

signals:
    void changed();

private:
    void reset();
    void walk(core::TestPart section, const QList<core::FinishQuizModel> &records);
    void average(core::TestPart section);
};

} // namespace quintavel::state
