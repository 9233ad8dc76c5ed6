#pragma once

// The full exam: a Listening test then a Reading test in one sitting, under exam rules,
// scored out of 990. It leads the test state through the two sections (the test pages
// do the rest, as for a single test), keeps the exam in progress on this computer after
// every answer so that it can be resumed, saves each section as the ordinary answer
// record of its test, and keeps the learner's finished exams.

#include "core/TestPart.h"
#include "core/TimeText.h"
#include "core/exam/ExamPairs.h"
#include "core/exam/ExamRecords.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <optional>

namespace quintavel::state {

class FullExam : public QObject {
    Q_OBJECT
public:
    // How often a sitting keeps its recording position and time left between answers.
    static constexpr int keepIntervalMs = 10000;
    static constexpr int readingSeconds = 4500;

    // The exam just ended, as its result screen shows it.
    struct Result {
        core::FinishedExam exam;
        core::ActualTestTitleDataModel listening;
        core::ActualTestTitleDataModel reading;
        core::Json listeningAnswers = core::Json::array();
        core::Json listeningScores = core::Json::array();
        core::Json readingAnswers = core::Json::array();
        core::Json readingScores = core::Json::array();
    };

    explicit FullExam(QObject *parent = nullptr);

    // The signed-in learner's exams as stored on this computer; also kept in book().
    QCoro::Task<core::ExamBook> readBook();
    const core::ExamBook &book() const { return m_book; }

    // A new exam of `pair`: it becomes the learner's exam in progress (one that was in
    // progress is given up, its Listening record sent if it had one) and the test state
    // is prepared for its Listening.
    QCoro::Task<void> start(core::ExamPair pair);
    // Prepares the test state to go on with the exam in progress: its section, answers,
    // and recording position or Reading time left. False when there is none.
    bool resume();

    // The page on which a section is sat; the exam rules hold while it lives.
    void attach(QObject *page);
    bool sitting() const { return !m_page.isNull(); }

    // Keeps the open section's answers and its recording position or Reading time left
    // as the exam in progress, in one write of the store.
    void keepProgress();

    // The learner leaves the sitting: it is kept as it stands, marked as left, to be
    // resumed while its deadline has not passed.
    void leave();

    // The Reading clock starts: its deadline is set `seconds` from now and kept, unless
    // it was set already (a resumed sitting). Returns the deadline, 0 outside Reading.
    qint64 startReadingClock(int seconds);
    // Whole seconds from now to `deadline`, never below 0.
    static int secondsUntil(qint64 deadline);

    // Listening has ended (recording over, or the learner went on): its record is sent,
    // and the test state is set for Reading.
    void endListening();
    // Reading has ended: the exam joins the history, and its Reading record is sent.
    void endReading();
    const std::optional<Result> &result() const { return m_result; }

    // The unsaved record of `section` of the exam started at `startedAt` goes now: one
    // waiting in the outbox is sent at once, one that is not there is kept there again.
    void retry(qint64 startedAt, core::TestPart section);
    // The record is on its way (its first send has not ended yet).
    bool sending(qint64 startedAt, core::TestPart section) const;
    // The record waits in the outbox for the server.
    bool queued(qint64 startedAt, core::TestPart section) const;

signals:
    void changed();

private:
    void prepareSection(core::TestPart section, bool resume);
    core::ExamSectionRecord endSection(core::TestPart section, const core::ActualTestTitleDataModel &entry) const;
    // Keeps the record in the outbox and follows it there. A record that may have been
    // sent before (`again`) is checked against the server first and kept only once.
    QCoro::Task<void> send(qint64 startedAt, core::TestPart section, core::ExamAttempt attempt, bool again);
    void follow(qint64 startedAt, core::TestPart section, qint64 writeId);
    // Every unsaved record of the book that is not on its way goes to the outbox again.
    void keepUnsaved();
    void markSaved(qint64 startedAt, core::TestPart section);
    void persist();
    core::Duration keptListeningPosition(core::Duration playing) const;

    QString m_userId;
    core::ExamBook m_book;
    std::optional<Result> m_result;
    QPointer<QObject> m_page;
    QTimer m_keeper;
    QSet<QString> m_inFlight;
    QSet<QString> m_queued;
};

// The full exam the exam screens share.
FullExam &fullExam();

} // namespace quintavel::state
