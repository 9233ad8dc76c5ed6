// The learner's review database on real SQLite files in a temporary folder.
#include "core/Clock.h"
#include "core/review/FsrsScheduler.h"
#include "core/review/LearnerDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <numeric>

using namespace quintavel::core::review;

namespace {

constexpr qint64 kDay = FsrsScheduler::dayMs;
constexpr qint64 kMinute = FsrsScheduler::minuteMs;
constexpr qint64 kNow = 1765843200000; // 16 December 2025, 00:00 UTC
constexpr qint64 kLearnAhead = 20 * kMinute;

// The review day that starts at `start` (the tests' days are UTC days).
ReviewDay dayFrom(qint64 start) { return {start, start + kDay}; }

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Runs `sql` on the file through a connection of its own, as another program would.
void runOn(const QString &path, const QStringList &sql)
{
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString &statement : sql)
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// The file's layout and content as text: its version, its schema and every card and log row.
QString contentOf(const QString &path)
{
    QString text;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("content"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const char *sql : {"PRAGMA user_version", "SELECT type, name, sql FROM sqlite_master ORDER BY name",
                                "SELECT * FROM cards ORDER BY id", "SELECT * FROM review_log ORDER BY id"}) {
            q.exec(QString::fromLatin1(sql));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    text += q.value(i).toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("content"));
    return text;
}

struct Store : ::testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("learner.sqlite"));
    FsrsScheduler scheduler{[] {
        FsrsParameters p;
        p.spread = false; // exact intervals, so days can be counted
        return p;
    }()};

    // Grades the card of `word` at `at` as the review screen does.
    static qint64 grade(LearnerDatabase &db, const FsrsScheduler &scheduler, const QString &word, Grade grade, qint64 at)
    {
        const auto card = db.cardOf(word);
        EXPECT_TRUE(card.has_value()) << word.toStdString();
        const auto recorded =
            db.recordReview(*card, scheduler.review(card->memory, at, grade, quint64(card->id)), grade, at);
        EXPECT_EQ(recorded.result, LearnerDatabase::Write::stored) << word.toStdString();
        return recorded.logId;
    }
};

// What the first layout of the file held, written as that program wrote it.
void writeLayoutOne(const QString &path)
{
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("layout-one"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char *sql : {
                 "CREATE TABLE cards (id INTEGER PRIMARY KEY, word TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                 " added_at INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0, step INTEGER NOT NULL DEFAULT 0,"
                 " due INTEGER NOT NULL, stability REAL NOT NULL DEFAULT 0, difficulty REAL NOT NULL DEFAULT 0,"
                 " reps INTEGER NOT NULL DEFAULT 0, lapses INTEGER NOT NULL DEFAULT 0,"
                 " last_review INTEGER NOT NULL DEFAULT 0, scheduled_days INTEGER NOT NULL DEFAULT 0)",
                 "CREATE TABLE review_log (id INTEGER PRIMARY KEY, card_id INTEGER NOT NULL REFERENCES cards(id),"
                 " reviewed_at INTEGER NOT NULL, grade INTEGER NOT NULL, elapsed_days INTEGER NOT NULL,"
                 " scheduled_days INTEGER NOT NULL, state_before INTEGER NOT NULL, state_after INTEGER NOT NULL)",
                 "INSERT INTO cards VALUES (1, 'agenda', 1000, 2, 0, 1700000000000, 12.5, 4.25, 3, 1, 1690000000000, 12)",
                 "INSERT INTO cards VALUES (2, 'memo', 2000, 0, 0, 2000, 0, 0, 0, 0, 0, 0)",
                 "INSERT INTO review_log VALUES (1, 1, 1680000000000, 3, 0, 0, 0, 1)",
                 "INSERT INTO review_log VALUES (2, 1, 1680000600000, 3, 0, 2, 1, 2)",
                 "INSERT INTO review_log VALUES (3, 1, 1690000000000, 3, 2, 12, 2, 2)",
                 "PRAGMA user_version = 1",
             })
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("layout-one"));
}

TEST_F(Store, AFileOfTheFirstLayoutIsMigratedKeepingEveryCardAndGrade)
{
    writeLayoutOne(path);
    LearnerDatabase db(path);
    ASSERT_TRUE(db.isOpen());
    EXPECT_FALSE(db.setAside());
    const auto agenda = db.cardOf(QStringLiteral("Agenda")); // words compare without case
    ASSERT_TRUE(agenda);
    EXPECT_EQ(agenda->memory.state, CardState::Review);
    EXPECT_DOUBLE_EQ(agenda->memory.stability, 12.5);
    EXPECT_DOUBLE_EQ(agenda->memory.difficulty, 4.25);
    EXPECT_EQ(agenda->memory.due, 1700000000000);
    EXPECT_EQ(agenda->memory.reps, 3);
    EXPECT_EQ(agenda->memory.lapses, 1);
    EXPECT_EQ(agenda->source, CardSource::savedWord);
    EXPECT_FALSE(agenda->suspended);
    EXPECT_EQ(db.logOf(agenda->id).size(), 3);
    EXPECT_EQ(db.logOf(agenda->id).last().scheduledDays, 12);

    // What the second layout brought works on the migrated cards.
    EXPECT_EQ(db.syncSavedWords({QStringLiteral("memo")}, kNow).suspended, 1);
    EXPECT_TRUE(db.cardOf(QStringLiteral("agenda"))->suspended);
    db.cacheMeanings(QStringLiteral("memo"), R"([{"entry":"memo"}])", kNow);
    EXPECT_EQ(db.cachedMeanings(QStringLiteral("memo")), QByteArray(R"([{"entry":"memo"}])"));
    db.setNewPerDay(5);
    EXPECT_EQ(db.newPerDay(), 5);

    // Opened again, nothing runs twice and nothing is lost.
    LearnerDatabase again(path);
    ASSERT_TRUE(again.isOpen());
    EXPECT_EQ(again.cardCount(), 2);
    EXPECT_EQ(again.logCount(), 3);
    EXPECT_EQ(again.newPerDay(), 5);
    EXPECT_TRUE(again.cardOf(QStringLiteral("agenda"))->suspended);
}

TEST_F(Store, ADamagedFileIsKeptAsideUnderANameOfItsOwnAndTheLearnerStartsAfresh)
{
    // A whole database to damage.
    {
        LearnerDatabase db(path);
        QStringList words;
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("word%1").arg(i);
        ASSERT_EQ(db.addWords(words, CardSource::wordList, kNow), 400);
    }
    ASSERT_EQ(LearnerDatabase::checkIntegrity(path), LearnerDatabase::Integrity::sound);
    const QByteArray database = fileBytes(path);
    ASSERT_GT(database.size(), 8192);

    QByteArray scribbled = database;
    for (int i = 4096; i < scribbled.size(); i += 7)
        scribbled[i] = char(i * 31);
    const struct {
        const char *name;
        QByteArray content;
        const char *keptAs; // each damaged file keeps a name of its own
    } cases[] = {
        {"not a database", QByteArray("{\"cards\": []}\n"), ".damaged"},
        {"cut short", database.left(database.size() / 2), ".damaged-2"},
        {"pages scribbled over", scribbled, ".damaged-3"},
    };
    for (const auto &c : cases) {
        writeFile(path, c.content);
        LearnerDatabase db(path);
        // A file that is no database at all is seen at once; damaged pages by the
        // whole-file check, which the program runs on a thread of its own.
        if (!db.setAside()) {
            EXPECT_EQ(LearnerDatabase::checkIntegrity(path), LearnerDatabase::Integrity::damaged) << c.name;
            ASSERT_TRUE(db.replaceDamaged()) << c.name;
        }
        ASSERT_TRUE(db.isOpen()) << c.name;
        EXPECT_TRUE(db.setAside()) << c.name;
        EXPECT_EQ(db.cardCount(), 0) << c.name;
        EXPECT_EQ(db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow), 1) << c.name;
    }
    // Every damaged file is still there as it was: none replaced another.
    for (const auto &c : cases)
        EXPECT_EQ(fileBytes(path + QString::fromLatin1(c.keptAs)), c.content) << c.name;
    // A sound file opens as it is.
    LearnerDatabase sound(path);
    EXPECT_FALSE(sound.setAside());
    EXPECT_EQ(sound.cardCount(), 1);
    EXPECT_EQ(LearnerDatabase::checkIntegrity(path), LearnerDatabase::Integrity::sound);
}

TEST_F(Store, AFileThatCannotBeOpenedNowIsLeftWhereItIs)
{
    {
        LearnerDatabase db(path);
        db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow);
        grade(db, scheduler, QStringLiteral("agenda"), Grade::Good, kNow);
    }
    const QString before = contentOf(path);
    // Another program holds the file locked: twice over, nothing is moved or lost.
    {
        auto other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        for (int attempt = 0; attempt < 2; ++attempt) {
            LearnerDatabase db(path);
            EXPECT_EQ(db.status(), LearnerDatabase::Status::unavailable) << attempt;
            EXPECT_FALSE(db.setAside());
            EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged"))) << attempt;
        }
        lock.exec(QStringLiteral("ROLLBACK"));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    EXPECT_EQ(contentOf(path), before);
    LearnerDatabase db(path);
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.logCount(), 1);
}

TEST_F(Store, ALayoutNewerThanTheProgramIsLeftUntouchedAndReported)
{
    {
        LearnerDatabase db(path);
        db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow);
    }
    runOn(path, {QStringLiteral("PRAGMA user_version = 99")});
    const QByteArray newer = fileBytes(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        LearnerDatabase db(path);
        EXPECT_EQ(db.status(), LearnerDatabase::Status::newerLayout);
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(db.setAside());
        EXPECT_EQ(db.cardCount(), 0);
        EXPECT_FALSE(db.addWords({QStringLiteral("memo")}, CardSource::savedWord, kNow)) << "nothing is written";
    }
    // The newer program finds its file where and as it left it.
    EXPECT_EQ(fileBytes(path), newer);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
}

TEST_F(Store, AMigrationFailingHalfWayLeavesTheFileAsItWas)
{
    writeLayoutOne(path);
    // Something the second step creates is there already: it fails after its first
    // statements ran.
    runOn(path, {QStringLiteral("CREATE TABLE settings (key TEXT)")});
    const QString before = contentOf(path);
    ASSERT_TRUE(before.startsWith(QStringLiteral("1|\n")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        LearnerDatabase db(path);
        EXPECT_EQ(db.status(), LearnerDatabase::Status::migrationFailed) << attempt;
        EXPECT_FALSE(db.setAside());
        EXPECT_EQ(contentOf(path), before) << "the first layout, its cards and its log as they were";
    }
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
    // Once what stopped it is gone, the migration runs and keeps everything.
    runOn(path, {QStringLiteral("DROP TABLE settings")});
    LearnerDatabase db(path);
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.cardCount(), 2);
    EXPECT_EQ(db.logCount(), 3);
}

TEST_F(Store, AGradeOverACardChangedElsewhereIsNotStored)
{
    LearnerDatabase first(path);
    LearnerDatabase second(path); // another window, or another program, on the same file
    first.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow);
    const ReviewCard seen = *first.cardOf(QStringLiteral("agenda"));
    // The other grades it first.
    grade(second, scheduler, QStringLiteral("agenda"), Grade::Easy, kNow);
    const CardMemory graded = second.cardOf(QStringLiteral("agenda"))->memory;
    // The card as first read it is stale: its grade is refused and nothing changes.
    const auto stale = first.recordReview(seen, scheduler.review(seen.memory, kNow + kMinute, Grade::Again),
                                          Grade::Again, kNow + kMinute);
    EXPECT_EQ(stale.result, LearnerDatabase::Write::stale);
    EXPECT_EQ(first.cardOf(QStringLiteral("agenda"))->memory, graded);
    EXPECT_EQ(first.logCount(), 1);
    // Read again, it grades.
    const ReviewCard fresh = *first.cardOf(QStringLiteral("agenda"));
    const auto outcome = scheduler.review(fresh.memory, kNow + 9 * kDay, Grade::Good);
    const auto stored = first.recordReview(fresh, outcome, Grade::Good, kNow + 9 * kDay);
    ASSERT_EQ(stored.result, LearnerDatabase::Write::stored);
    // An undo after the card was graded again elsewhere would throw that grade away.
    grade(second, scheduler, QStringLiteral("agenda"), Grade::Hard, kNow + 10 * kDay);
    EXPECT_EQ(first.undoReview(stored.logId, fresh, outcome.card), LearnerDatabase::Write::stale);
    EXPECT_EQ(first.logCount(), 3);
}

TEST_F(Store, MemoryEditedByHandIsReadWithinTheModelsBounds)
{
    LearnerDatabase db(path);
    db.addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, CardSource::savedWord, kNow);
    grade(db, scheduler, QStringLiteral("agenda"), Grade::Good, kNow);
    grade(db, scheduler, QStringLiteral("memo"), Grade::Good, kNow);
    runOn(path, {QStringLiteral("UPDATE cards SET step = -7, stability = -3, difficulty = 'x' WHERE word = 'agenda'"),
                 QStringLiteral("UPDATE cards SET step = 99999, stability = 1e999, difficulty = 40 WHERE word = 'memo'")});
    const CardMemory agenda = db.cardOf(QStringLiteral("agenda"))->memory;
    EXPECT_EQ(agenda.step, 0);
    EXPECT_DOUBLE_EQ(agenda.stability, FsrsScheduler::minStability);
    EXPECT_GE(agenda.difficulty, 1.0);
    EXPECT_LE(agenda.difficulty, 10.0);
    const CardMemory memo = db.cardOf(QStringLiteral("memo"))->memory;
    EXPECT_DOUBLE_EQ(memo.stability, FsrsScheduler::maxStability);
    EXPECT_DOUBLE_EQ(memo.difficulty, 10.0);
    // Both schedule to a finite time: a step past the last graduates the card.
    for (const CardMemory &card : {agenda, memo}) {
        const auto next = scheduler.review(card, kNow + kDay, Grade::Good);
        EXPECT_TRUE(std::isfinite(next.card.stability));
        EXPECT_GT(next.card.due, kNow + kDay);
        EXPECT_LE(next.scheduledDays, scheduler.parameters().maximumInterval);
    }
}

TEST_F(Store, SavedWordsSuspendAndReviveCardsWithoutLosingHistory)
{
    LearnerDatabase db(path);
    auto result = db.syncSavedWords({QStringLiteral("agenda"), QStringLiteral("memo"), QStringLiteral("invoice")}, kNow);
    EXPECT_EQ(result.added, 3);
    grade(db, scheduler, QStringLiteral("memo"), Grade::Good, kNow);
    const CardMemory memoAfterGrade = db.cardOf(QStringLiteral("memo"))->memory;
    // A word list holding a carded word does not card it twice.
    EXPECT_EQ(db.addWords({QStringLiteral("Memo"), QStringLiteral("deadline")}, CardSource::wordList, kNow), 1);
    EXPECT_EQ(db.cardCount(), 4);

    // memo is no longer saved: suspended, its grade kept, out of the queue and the count.
    result = db.syncSavedWords({QStringLiteral("agenda"), QStringLiteral("invoice")}, kNow);
    EXPECT_EQ(result.suspended, 1);
    EXPECT_EQ(result.added, 0);
    const auto memo = db.cardOf(QStringLiteral("memo"));
    EXPECT_TRUE(memo->suspended);
    EXPECT_EQ(db.logOf(memo->id).size(), 1);
    EXPECT_EQ(db.cardCount(), 4);
    EXPECT_EQ(db.dueCount(dayFrom(kNow + kDay)), 3); // the three new cards, memo not
    for (int i = 0; i < 3; ++i) {
        const auto next = db.nextCard(kNow + 30 * kDay, dayFrom(kNow + 30 * kDay), kLearnAhead);
        ASSERT_TRUE(next);
        EXPECT_NE(next->word, QStringLiteral("memo"));
        grade(db, scheduler, next->word, Grade::Easy, kNow + 30 * kDay);
    }
    EXPECT_FALSE(db.nextCard(kNow + 30 * kDay, dayFrom(kNow + 30 * kDay), kLearnAhead)) << "memo is suspended";
    // A card from a word list does not follow the saved words.
    EXPECT_FALSE(db.cardOf(QStringLiteral("deadline"))->suspended);

    // Saved again, memo comes back as it was.
    result = db.syncSavedWords({QStringLiteral("agenda"), QStringLiteral("invoice"), QStringLiteral("memo")}, kNow);
    EXPECT_EQ(result.revived, 1);
    EXPECT_FALSE(db.cardOf(QStringLiteral("memo"))->suspended);
    EXPECT_EQ(db.cardOf(QStringLiteral("memo"))->memory, memoAfterGrade);
    EXPECT_EQ(db.logOf(memo->id).size(), 1);

    // Suspended again, then added by a word list: back, and no longer tied to the saved words.
    db.syncSavedWords({}, kNow);
    EXPECT_TRUE(db.cardOf(QStringLiteral("agenda"))->suspended);
    EXPECT_EQ(db.addWords({QStringLiteral("agenda")}, CardSource::quizMistake, kNow), 0);
    EXPECT_FALSE(db.cardOf(QStringLiteral("agenda"))->suspended);
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->source, CardSource::quizMistake);
    db.syncSavedWords({}, kNow);
    EXPECT_FALSE(db.cardOf(QStringLiteral("agenda"))->suspended);
}

TEST_F(Store, UndoPutsTheCardBackAndRemovesItsLogRow)
{
    LearnerDatabase db(path);
    db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow);
    grade(db, scheduler, QStringLiteral("agenda"), Grade::Easy, kNow);
    const ReviewCard before = *db.cardOf(QStringLiteral("agenda"));
    const int newLeft = db.newLeftToday(kNow);
    const qint64 logId = grade(db, scheduler, QStringLiteral("agenda"), Grade::Again, kNow + 9 * kDay);
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->memory.state, CardState::Relearning);
    ASSERT_EQ(db.logOf(before.id).size(), 2);
    EXPECT_EQ(db.logOf(before.id).last().stateBefore, CardState::Review);
    EXPECT_EQ(db.logOf(before.id).last().stateAfter, CardState::Relearning);
    EXPECT_EQ(db.logOf(before.id).last().elapsedDays, 9);

    const CardMemory after = db.cardOf(QStringLiteral("agenda"))->memory;
    ASSERT_EQ(db.undoReview(logId, before, after), LearnerDatabase::Write::stored);
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->memory, before.memory);
    EXPECT_EQ(db.logOf(before.id).size(), 1);
    EXPECT_EQ(db.newLeftToday(kNow), newLeft);
    EXPECT_NE(db.undoReview(logId, before, after), LearnerDatabase::Write::stored) << "a grade is undone once";
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->memory, before.memory);

    // Undoing a new card's first grade gives today's new card back.
    db.addWords({QStringLiteral("memo")}, CardSource::savedWord, kNow);
    const ReviewCard fresh = *db.cardOf(QStringLiteral("memo"));
    const int left = db.newLeftToday(kNow);
    const qint64 first = grade(db, scheduler, QStringLiteral("memo"), Grade::Good, kNow + kMinute);
    EXPECT_EQ(db.newLeftToday(kNow), left - 1);
    ASSERT_EQ(db.undoReview(first, fresh, db.cardOf(QStringLiteral("memo"))->memory), LearnerDatabase::Write::stored);
    EXPECT_EQ(db.newLeftToday(kNow), left);
}

TEST_F(Store, TheQueueTakesDueCardsThenTodaysNewOnesThenShortStepsAhead)
{
    LearnerDatabase db(path);
    const ReviewDay today = dayFrom(kNow);
    db.setNewPerDay(2);
    db.addWords({QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3"), QStringLiteral("w4")},
                CardSource::wordList, kNow);
    EXPECT_EQ(db.dueCount(today), 2) << "two new cards a day";
    EXPECT_EQ(db.nextCard(kNow, today, kLearnAhead)->word, QStringLiteral("w1")) << "new cards in the order added";
    grade(db, scheduler, QStringLiteral("w1"), Grade::Again, kNow); // 1 minute step
    grade(db, scheduler, QStringLiteral("w2"), Grade::Good, kNow);  // 10 minute step
    EXPECT_EQ(db.newLeftToday(kNow), 0);
    EXPECT_EQ(db.dueCount(today), 2) << "both steps come back today";
    // No new card left: the step due soonest comes ahead of its time.
    EXPECT_EQ(db.nextCard(kNow, today, kLearnAhead)->word, QStringLiteral("w1"));
    EXPECT_FALSE(db.nextCard(kNow, today, 0)) << "without learning ahead no step is due yet";
    EXPECT_EQ(db.nextDueAfter(kNow, today), kNow + kMinute);
    // Due cards first, the earliest first.
    EXPECT_EQ(db.nextCard(kNow + 11 * kMinute, today, kLearnAhead)->word, QStringLiteral("w1"));
    // A new day brings two more new cards.
    EXPECT_EQ(db.newLeftToday(kNow + kDay), 2);
    grade(db, scheduler, QStringLiteral("w1"), Grade::Easy, kNow + 11 * kMinute);
    grade(db, scheduler, QStringLiteral("w2"), Grade::Good, kNow + 11 * kMinute);
    // The next day: the cards due that day first, at whatever hour, then its new cards.
    auto next = db.nextCard(kNow + kDay, dayFrom(kNow + kDay), kLearnAhead);
    for (int learnt = 0; next && next->memory.state == CardState::Review && learnt < 2; ++learnt) {
        EXPECT_LT(next->memory.due, kNow + 2 * kDay);
        grade(db, scheduler, next->word, Grade::Good, kNow + kDay);
        next = db.nextCard(kNow + kDay, dayFrom(kNow + kDay), kLearnAhead);
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->word, QStringLiteral("w3"));
}

TEST_F(Store, ACardDueLaterTodayCountsAndIsServedToday)
{
    LearnerDatabase db(path);
    db.setNewPerDay(0);
    db.addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, CardSource::wordList, kNow);
    // Learnt yesterday at 10:05 and 10:30: a day's interval falls due today at those times.
    const qint64 yesterday = kNow - kDay + 10 * 60 * kMinute;
    for (const auto &[word, at] : {std::pair{QStringLiteral("agenda"), yesterday + 5 * kMinute},
                                   std::pair{QStringLiteral("memo"), yesterday + 30 * kMinute}}) {
        const ReviewCard card = *db.cardOf(word);
        ReviewOutcome learnt{card.memory, 0, 1};
        learnt.card.state = CardState::Review;
        learnt.card.stability = 1.2;
        learnt.card.difficulty = 5;
        learnt.card.reps = 1;
        learnt.card.lastReview = at;
        learnt.card.scheduledDays = 1;
        learnt.card.due = at + kDay;
        ASSERT_EQ(db.recordReview(card, learnt, Grade::Good, at).result, LearnerDatabase::Write::stored);
    }
    // At 09:00 today both count and are served, the earlier first.
    const qint64 nine = kNow + 9 * 60 * kMinute;
    EXPECT_EQ(db.dueCount(dayFrom(kNow)), 2);
    ASSERT_TRUE(db.nextCard(nine, dayFrom(kNow), kLearnAhead));
    EXPECT_EQ(db.nextCard(nine, dayFrom(kNow), kLearnAhead)->word, QStringLiteral("agenda"));
    // Yesterday they were not yet due, and tomorrow's cards are tomorrow's.
    EXPECT_EQ(db.dueCount(dayFrom(kNow - kDay)), 0);
    grade(db, scheduler, QStringLiteral("agenda"), Grade::Good, nine);
    grade(db, scheduler, QStringLiteral("memo"), Grade::Good, nine);
    EXPECT_EQ(db.dueCount(dayFrom(kNow)), 0);
    EXPECT_FALSE(db.nextCard(nine, dayFrom(kNow), kLearnAhead));
    // The next comes with the start of the day it falls due on, not at its minute.
    const qint64 due = std::min(db.cardOf(QStringLiteral("agenda"))->memory.due, db.cardOf(QStringLiteral("memo"))->memory.due);
    EXPECT_EQ(db.nextDueAfter(nine, dayFrom(kNow)), quintavel::core::Clock::dayStart(due));
}

TEST_F(Store, TodaysNewCardsAreNoMoreThanTheNewCardsThereAre)
{
    LearnerDatabase db(path);
    EXPECT_EQ(db.newLeftToday(kNow), 0) << "no card at all";
    db.addWords({QStringLiteral("agenda"), QStringLiteral("memo"), QStringLiteral("invoice")}, CardSource::wordList, kNow);
    EXPECT_EQ(db.newLeftToday(kNow), 3);
    grade(db, scheduler, QStringLiteral("agenda"), Grade::Easy, kNow);
    EXPECT_EQ(db.newLeftToday(kNow), 2);
    db.setNewPerDay(1);
    EXPECT_EQ(db.newLeftToday(kNow), 0);
    EXPECT_EQ(db.dueCount(dayFrom(kNow)), 0);
}

TEST_F(Store, StatisticsCountReviewsPerDayMatureRetentionAndTheForecast)
{
    LearnerDatabase db(path);
    db.addWords({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, CardSource::wordList, kNow);
    // a: learnt on day 0 with Easy (8 days), then ever longer intervals past 21 days.
    grade(db, scheduler, QStringLiteral("a"), Grade::Easy, kNow);
    qint64 at = kNow;
    while (db.cardOf(QStringLiteral("a"))->memory.scheduledDays < 21) {
        at = db.cardOf(QStringLiteral("a"))->memory.due;
        grade(db, scheduler, QStringLiteral("a"), Grade::Good, at);
    }
    // Two mature reviews: one passed, one forgotten.
    at = db.cardOf(QStringLiteral("a"))->memory.due;
    grade(db, scheduler, QStringLiteral("a"), Grade::Good, at);
    at = db.cardOf(QStringLiteral("a"))->memory.due;
    grade(db, scheduler, QStringLiteral("a"), Grade::Again, at);
    const auto retention = db.matureRetention(kNow);
    EXPECT_EQ(retention.total, 2);
    EXPECT_EQ(retention.passed, 1);

    // b and c graded today and tomorrow: the days count them, the forecast places them.
    grade(db, scheduler, QStringLiteral("b"), Grade::Easy, kNow + 5 * kMinute);
    grade(db, scheduler, QStringLiteral("c"), Grade::Easy, kNow + kDay + kMinute);
    const QList<int> perDay = db.reviewsPerDay(kNow - kDay, 3);
    EXPECT_EQ(perDay, (QList<int>{0, 2, 1}));
    const QList<int> forecast = db.dueForecast(kNow + kDay, 14);
    EXPECT_EQ(forecast.size(), 14);
    EXPECT_EQ(forecast[7], 1) << "b, Easy on day 0: due on day 8";
    EXPECT_EQ(forecast[8], 1) << "c, Easy on day 1: due on day 9";
    EXPECT_EQ(std::accumulate(forecast.begin(), forecast.end(), 0), 2) << "a is due further out";
}

} // namespace
