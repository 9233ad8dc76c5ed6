/*
 * Runs an exam of two sections, Listening then Reading, on the shared single-test state and
 * follows both answer records to the server. `m_book` holds the running exam and the finished ones
 * and is stored whole. `start` or `resume` loads a section into the test state, `keepProgress`
 * copies the live state back, and `endListening` and `endReading` close the sections in that
 * order. Records pass from `send` through `follow` to `markSaved`, tracked by key in `m_inFlight`
 * and `m_queued`. `resume` works from the book in memory, so `readBook` comes first.
 */
#include "state/FullExam.h"

#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "core/AudioPositionText.h"
#include "core/Clock.h"
#include "core/exam/ExamStore.h"
#include "state/AnswerAttempt.h"
#include "state/Outbox.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"

#include <QDateTime>

namespace quintavel::state {

namespace {

QString sectionLabel(core::TestPart section)
{
    return section == core::TestPart::reading ? QStringLiteral("Reading") : QStringLiteral("Listening");
}

// Names one record of one exam, for example "1000/Reading" for an exam started at 1000. The start
// time is the exam's identity throughout this class.
QString flightKey(qint64 startedAt, core::TestPart section)
{
    return QString::number(startedAt) + QLatin1Char('/') + sectionLabel(section);
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

core::TestCache emptyProgress(const core::ActualTestTitleDataModel &entry, const QString &timeRemain)
{
    return core::TestCache::snapshot(entry.title.value_or(QString()), core::Json::array(), core::Json::array(),
                                     timeRemain);
}

// Setting `testId` files the record under the exam's own test instead of the stored id. The
// practice and quiz flags stay false, so it is saved as an ordinary answer record.
AnswerAttempt toAnswerAttempt(const core::ExamAttempt &stored)
{
    AnswerAttempt attempt;
    attempt.answers = stored.answers;
    attempt.scores = stored.scores;
    attempt.part = stored.part;
    attempt.timeUse = stored.timeUse;
    attempt.testId = stored.testId;
    return attempt;
}

} // namespace

FullExam::FullExam(QObject *parent) : QObject(parent)
{
    m_keeper.setInterval(keepIntervalMs);
    // The timer stops itself at the first tick that finds nobody sitting the exam, so `attach`
    // only ever has to start it.
    connect(&m_keeper, &QTimer::timeout, this, [this] {
        if (sitting())
            keepProgress();
        else
            m_keeper.stop();
    });
}

QCoro::Task<core::ExamBook> FullExam::readBook()
{
    QPointer<FullExam> self(this);
    const QString userId = (co_await core::PreferencesStore::getString(core::PrefKeys::userId)).value_or(QString());
    core::ExamBook book = co_await core::ExamStore::read(userId);
    if (self) {
        // The id and the book are set together because `persist` writes the one under the other; a
        // mismatch would store a book under another user.
        self->m_userId = userId;
        self->m_book = book;
        // Each read also sends again whatever records the book still shows as unsaved.
        self->keepUnsaved();
    }
    co_return book;
}

QCoro::Task<void> FullExam::start(core::ExamPair pair)
{
    QPointer<FullExam> self(this);
    // The write below replaces the whole book, so the stored one is loaded first to carry the
    // finished exams over.
    co_await readBook();
    if (!self)
        co_return;
    // A Listening record of an exam given up is still an ordinary record of its test: the
    // outbox keeps it (once, and checked, since it may be there or on its way already).
    if (m_book.inProgress && m_book.inProgress->listeningRecord && !m_book.inProgress->listeningRecord->saved()
        && m_book.inProgress->listeningRecord->attempt) {
        // The start time tells the outbox how far back to check for a record that has already
        // arrived.
        keepAttempt(toAnswerAttempt(*m_book.inProgress->listeningRecord->attempt),
                    {m_book.inProgress->startedAt, true});
    }
    core::ExamProgress exam;
    exam.listening = pair.listening;
    exam.reading = pair.reading;
    exam.section = core::TestPart::listening;
    exam.progress = emptyProgress(pair.listening, QString());
    exam.startedAt = now();
    m_book.inProgress = exam;
    // Clears the previous exam's result so it cannot be taken for this one's.
    m_result.reset();
    prepareSection(core::TestPart::listening, false);
    co_await core::ExamStore::write(m_userId, m_book);
    if (self)
        emit self->changed();
}

// False when the book holds no running exam; the test state is then left alone.
bool FullExam::resume()
{
    if (!m_book.inProgress)
        return false;
    m_result.reset();
    prepareSection(m_book.inProgress->section, true);
    return true;
}

// Requires `m_book.inProgress`, which it dereferences unchecked. Loads the section into the shared
// test state, blank for a fresh start or from the kept progress for a resumed one.
void FullExam::prepareSection(core::TestPart section, bool resume)
{
    const core::ExamProgress &exam = *m_book.inProgress;
    auto &test = testState();
    // Comes first, so that the fields assigned below have the last word.
    test.startNewAttempt();
    test.actionType = core::ActionType::test;
    test.testPart = section;
    test.selectedPart = sectionLabel(section);
    test.currentTest = {section == core::TestPart::reading ? exam.reading : exam.listening};
    test.isResume = resume;
    test.cachedTest = resume ? exam.progress : core::TestCache{};
    if (resume) {
        // Progress kept without answers or scores resumes with empty arrays.
        test.userAnswers = exam.progress.realTestUserAnswer.value_or(core::Json::array());
        test.userScores = exam.progress.realTestUserScore.value_or(core::Json::array());
    }
    if (section == core::TestPart::reading) {
        // A resumed sitting has the time its deadline leaves; one kept before deadlines
        // were kept resumes with the time left it had.
        const QString kept = resume ? exam.progress.timeRemain.value_or(QString()) : QString();
        if (resume && exam.readingDeadline > 0)
            test.timeLeft = QString::number(secondsUntil(exam.readingDeadline));
        else
            test.timeLeft = kept.isEmpty() ? QString::number(readingSeconds) : kept;
    }
}

// Detaching with a null page does not stop the timer; the next tick decides that.
void FullExam::attach(QObject *page)
{
    m_page = page;
    if (page)
        m_keeper.start();
}

// Copies the live test state into the running exam and stores the book. Does nothing without a
// running exam or a loaded test, whose first entry supplies the title.
void FullExam::keepProgress()
{
    if (!m_book.inProgress)
        return;
    const auto &test = testState();
    if (test.currentTest.empty())
        return;
    core::TestCache progress;
    progress.title = test.currentTest.front().title.value_or(QString());
    progress.realTestUserAnswer = test.userAnswers;
    progress.realTestUserScore = test.userScores;
    // Reads the previously kept position, so it has to run before `progress` replaces that one
    // below. Reading has no recording and keeps the zero position.
    progress.audioRemain = m_book.inProgress->section == core::TestPart::listening
                               ? core::audioPositionText(keptListeningPosition(test.audioPosition))
                               : core::TestCache::kZeroAudioPosition;
    progress.timeRemain = test.timeLeft;
    m_book.inProgress->progress = progress;
    persist();
}

core::Duration FullExam::keptListeningPosition(core::Duration playing) const
{
    // Under exam rules the recording only goes forward: a position behind the kept one
    // is a resumed player that has not reached it yet (or could not play at all), and
    // keeping it would replay what the learner has heard.
    const auto &kept = m_book.inProgress->progress.audioRemain;
    const auto before = kept ? core::parseDuration(*kept) : std::nullopt;
    // With 5:00 kept and the player at 2:00 the result is 5:00; at 6:00 it is 6:00. Without a kept
    // position that parses, the playing one is used.
    return before && *before > playing ? *before : playing;
}

void FullExam::leave()
{
    if (!m_book.inProgress)
        return;
    // Set before `keepProgress`, so the write made there carries the flag.
    m_book.inProgress->leftDuringExam = true;
    keepProgress();
}

// Returns the deadline in milliseconds, or 0 when no Reading section is running.
qint64 FullExam::startReadingClock(int seconds)
{
    if (!m_book.inProgress || m_book.inProgress->section != core::TestPart::reading)
        return 0;
    // 0 means not set yet. The deadline is fixed once, so reopening the section returns the same
    // one and gives no extra time.
    if (m_book.inProgress->readingDeadline == 0) {
        // 60 seconds become 60000 ms; widening before the multiplication keeps it from overflowing
        // an int. The clock is the one `secondsUntil` measures with.
        m_book.inProgress->readingDeadline = core::Clock::now() + qint64(seconds) * 1000;
        persist();
    }
    return m_book.inProgress->readingDeadline;
}

int FullExam::secondsUntil(qint64 deadline)
{
    const qint64 left = deadline - core::Clock::now();
    // Rounds up, so 1 ms left is still 1 second, 1000 ms is 1 and 1001 ms is 2. It reaches 0 only
    // at the deadline, and a past deadline gives 0, not a negative number.
    return left <= 0 ? 0 : int((left + 999) / 1000);
}

// Builds the record from the live test state, so it has to run before `prepareSection` loads
// another section over it.
core::ExamSectionRecord FullExam::endSection(core::TestPart section, const core::ActualTestTitleDataModel &entry) const
{
    const auto &test = testState();
    const AnswerAttempt attempt = AnswerAttempt::fromTestState(test, section);
    core::ExamSectionRecord record;
    record.testId = core::TestLink::catalogueTestId(entry.detailsLink.value_or(QString()));
    record.displayTitle = entry.displayTitle.value_or(QString());
    // Scores that yield no section score are recorded as the score for none right.
    record.score = core::sectionScore(section, attempt.scores).value_or(core::sectionScore(section, 0));
    record.attempt = core::ExamAttempt{record.testId, attempt.part, attempt.answers, attempt.scores, attempt.timeUse};
    return record;
}

void FullExam::endListening()
{
    // Also makes a second call harmless, because the first one has already moved the exam on to
    // Reading.
    if (!m_book.inProgress || m_book.inProgress->section != core::TestPart::listening)
        return;
    core::ExamProgress &exam = *m_book.inProgress;
    // Taken while the test state still holds the Listening answers; `prepareSection` below
    // replaces them.
    exam.listeningRecord = endSection(core::TestPart::listening, exam.listening);
    exam.section = core::TestPart::reading;
    exam.progress = emptyProgress(exam.reading, QString::number(readingSeconds));
    prepareSection(core::TestPart::reading, false);
    // The switch and the record to send are one write: a program killed now resumes in
    // Reading with the Listening record still kept.
    persist();
    // `send` takes its own copy of the attempt, so later changes to the book do not affect what is
    // sent.
    send(exam.startedAt, core::TestPart::listening, *exam.listeningRecord->attempt, false);
    emit changed();
}

void FullExam::endReading()
{
    // Needs the Listening record as well, since the finished exam is made of both.
    if (!m_book.inProgress || m_book.inProgress->section != core::TestPart::reading
        || !m_book.inProgress->listeningRecord)
        return;
    // A copy, because `m_book.inProgress` is reset below while its values are still in use.
    const core::ExamProgress exam = *m_book.inProgress;
    const auto &test = testState();

    Result result;
    result.listening = exam.listening;
    result.reading = exam.reading;
    result.exam.startedAt = exam.startedAt;
    result.exam.finishedAt = now();
    result.exam.listening = *exam.listeningRecord;
    result.exam.reading = endSection(core::TestPart::reading, exam.reading);
    bool counted = false;
    const int left = test.timeLeft.toInt(&counted);
    // Time left of 0 gives the full `readingSeconds`, and the bounds hold a negative value to that
    // same maximum. Text that is not a number counts as 0 seconds used.
    result.exam.readingSecondsUsed = counted ? qBound(0, readingSeconds - left, readingSeconds) : 0;
    // A few seconds past the deadline is the clock's own last tick; more is time away.
    constexpr qint64 kLastTickMs = 5000;
    // Finishing 4000 ms past the deadline is not counted as leaving; 6000 ms is. Without a
    // deadline only the flag from `leave` decides.
    result.exam.leftDuringExam = exam.leftDuringExam
                                 || (exam.readingDeadline > 0 && core::Clock::now() > exam.readingDeadline + kLastTickMs);
    // The result gets its own copies of the answers, so it can still show them once the attempts
    // are dropped from the records.
    if (const auto &attempt = result.exam.listening.attempt) {
        result.listeningAnswers = attempt->answers;
        result.listeningScores = attempt->scores;
    }
    result.readingAnswers = result.exam.reading.attempt->answers;
    result.readingScores = result.exam.reading.attempt->scores;

    // The history keeps a record's answers only until the server has them.
    core::FinishedExam finished = result.exam;
    if (finished.listening.saved())
        finished.listening.attempt.reset();
    result.exam = finished;
    // Adding the finished exam and clearing the running one go into the same write, so the stored
    // book does not show the exam as both or neither.
    m_book.finished.push_back(finished);
    m_book.inProgress.reset();
    m_result = result;
    persist();
    // Only Reading is sent here; the Listening record went out from `endListening`.
    send(exam.startedAt, core::TestPart::reading, *finished.reading.attempt, false);
    emit changed();
}

// Covers three cases: a queued record only prompts the outbox, one being sent is left alone, and
// an unsaved one is kept again. That last case looks only among the finished exams.
void FullExam::retry(qint64 startedAt, core::TestPart section)
{
    if (queued(startedAt, section)) {
        // The write already exists in the outbox, so creating another would duplicate it.
        outbox().sendNow();
        return;
    }
    if (sending(startedAt, section))
        return;
    for (const auto &exam : m_book.finished) {
        if (exam.startedAt != startedAt)
            continue;
        const auto &record = section == core::TestPart::reading ? exam.reading : exam.listening;
        if (!record.saved() && record.attempt)
            send(startedAt, section, *record.attempt, true);
        return;
    }
}

bool FullExam::sending(qint64 startedAt, core::TestPart section) const
{
    const QString key = flightKey(startedAt, section);
    // A queued record keeps its key in `m_inFlight` too, so sending means in flight and not
    // queued.
    return m_inFlight.contains(key) && !m_queued.contains(key);
}

bool FullExam::queued(qint64 startedAt, core::TestPart section) const
{
    return m_queued.contains(flightKey(startedAt, section));
}

void FullExam::keepUnsaved()
{
    const auto keep = [this](qint64 startedAt, core::TestPart section, const core::ExamSectionRecord &record) {
        // The in-flight test stops a repeated `readBook` from filing a second write for a record
        // already under way.
        if (!record.saved() && record.attempt && !m_inFlight.contains(flightKey(startedAt, section)))
            send(startedAt, section, *record.attempt, true);
    };
    if (m_book.inProgress && m_book.inProgress->listeningRecord)
        keep(m_book.inProgress->startedAt, core::TestPart::listening, *m_book.inProgress->listeningRecord);
    for (const auto &exam : m_book.finished) {
        keep(exam.startedAt, core::TestPart::listening, exam.listening);
        keep(exam.startedAt, core::TestPart::reading, exam.reading);
    }
}

QCoro::Task<void> FullExam::send(qint64 startedAt, core::TestPart section, core::ExamAttempt attempt, bool again)
{
    QPointer<FullExam> self(this);
    const QString key = flightKey(startedAt, section);
    // Marked before the first await, so a caller that checks while the write is being kept already
    // finds the key.
    m_inFlight.insert(key);
    m_queued.remove(key);
    emit changed();
    // A record sent again may be on the server already: checked from the exam's start.
    Outbox::Keeping keeping;
    if (again)
        keeping = {startedAt, true};
    const qint64 id = co_await keepAttempt(toAnswerAttempt(attempt), keeping);
    if (!self)
        co_return;
    if (id == 0) {
        // Removing the key leaves the record open to `retry` and to the next `readBook`.
        m_inFlight.remove(key);
        core::debugLog(QStringLiteral("error the exam's %1 record could not be kept to send").arg(sectionLabel(section)));
        emit changed();
        co_return;
    }
    follow(startedAt, section, id);
}

void FullExam::follow(qint64 startedAt, core::TestPart section, qint64 writeId)
{
    const QString key = flightKey(startedAt, section);
    outbox().watch(writeId, this, [this, startedAt, section, key](Outbox::Outcome outcome) {
        // Queued is an interim state: the key stays in flight until the write is delivered or
        // refused.
        if (outcome == Outbox::Outcome::queued) {
            m_queued.insert(key);
        } else {
            m_inFlight.remove(key);
            m_queued.remove(key);
            if (outcome == Outbox::Outcome::delivered)
                markSaved(startedAt, section);
            else
                core::debugLog(QStringLiteral("error the server refused the exam's %1 record").arg(sectionLabel(section)));
        }
        emit changed();
    });
}

// The same record can exist in the running exam, the history and the shown result, so each copy is
// marked with one shared time. Matching by start time keeps a late delivery for an older exam away
// from the current one.
void FullExam::markSaved(qint64 startedAt, core::TestPart section)
{
    const qint64 at = now();
    auto mark = [&](core::ExamSectionRecord &record, bool dropAttempt) {
        record.savedAt = at;
        if (dropAttempt)
            record.attempt.reset();
    };
    const bool reading = section == core::TestPart::reading;
    // While the exam runs its Listening answers stay for the result screen.
    if (!reading && m_book.inProgress && m_book.inProgress->startedAt == startedAt
        && m_book.inProgress->listeningRecord)
        mark(*m_book.inProgress->listeningRecord, false);
    for (auto &exam : m_book.finished) {
        if (exam.startedAt == startedAt)
            mark(reading ? exam.reading : exam.listening, true);
    }
    // Dropping the attempt here loses nothing on screen, because the result holds separate copies
    // of the answers and scores.
    if (m_result && m_result->exam.startedAt == startedAt)
        mark(reading ? m_result->exam.reading : m_result->exam.listening, true);
    persist();
}

void FullExam::persist()
{
    core::ExamStore::write(m_userId, m_book); // one atomic write; not awaited
}

FullExam &fullExam()
{
    return Providers::get<FullExam>();
}

} // namespace quintavel::state
