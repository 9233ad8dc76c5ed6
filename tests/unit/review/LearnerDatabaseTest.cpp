// The learner's review database on real SQLite files in a temporary folder.
#include "core/review/FsrsScheduler.h"
#include "core/review/LearnerDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

using namespace quintavel::core::review;

namespace {

constexpr qint64 kDay = FsrsScheduler::dayMs;
constexpr qint64 kMinute = FsrsScheduler::minuteMs;
constexpr qint64 kNow = 1765843200000; // 16 December 2025, 00:00 UTC
constexpr qint64 kLearnAhead = 20 * kMinute;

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
        const auto id = db.recordReview(*card, scheduler.review(card->memory, at, grade, quint64(card->id)), grade, at);
        EXPECT_TRUE(id.has_value());
        return id.value_or(0);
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

TEST_F(Store, ADamagedFileIsKeptAsideAndTheLearnerStartsAfresh)
{
    // A whole database to damage.
    {
        LearnerDatabase db(path);
        QStringList words;
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("word%1").arg(i);
        ASSERT_EQ(db.addWords(words, CardSource::wordList, kNow), 400);
    }
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray database = whole.readAll();
    whole.close();
    ASSERT_GT(database.size(), 8192);

    QByteArray scribbled = database;
    for (int i = 4096; i < scribbled.size(); i += 7)
        scribbled[i] = char(i * 31);
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"not a database", QByteArray("{\"cards\": []}\n")},
        {"cut short", database.left(database.size() / 2)},
        {"pages scribbled over", scribbled},
    };
    for (const auto &c : cases) {
        QFile::remove(path + QStringLiteral(".damaged"));
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();

        LearnerDatabase db(path);
        ASSERT_TRUE(db.isOpen()) << c.name;
        EXPECT_TRUE(db.setAside()) << c.name;
        EXPECT_EQ(db.cardCount(), 0) << c.name;
        EXPECT_EQ(db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow), 1) << c.name;
        QFile aside(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(aside.readAll(), c.content) << c.name << ": the damaged file is kept as it was";
    }
    // A sound file opens as it is.
    LearnerDatabase sound(path);
    EXPECT_FALSE(sound.setAside());
    EXPECT_EQ(sound.cardCount(), 1);
}

TEST_F(Store, ALayoutNewerThanTheProgramIsKeptAsideNotOverwritten)
{
    {
        LearnerDatabase db(path);
        db.addWords({QStringLiteral("agenda")}, CardSource::savedWord, kNow);
    }
    {
        auto raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("PRAGMA user_version = 99"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    LearnerDatabase db(path);
    EXPECT_TRUE(db.setAside());
    EXPECT_EQ(db.cardCount(), 0);
    // The newer file is left for the newer program as it was.
    {
        auto raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("aside"));
        raw.setDatabaseName(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), word FROM cards")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 99);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("agenda"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("aside"));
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
    EXPECT_EQ(db.dueCount(kNow + kDay, kNow + kDay), 3); // the three new cards, memo not
    for (int i = 0; i < 3; ++i) {
        const auto next = db.nextCard(kNow + 30 * kDay, kNow + 30 * kDay, kLearnAhead);
        ASSERT_TRUE(next);
        EXPECT_NE(next->word, QStringLiteral("memo"));
        grade(db, scheduler, next->word, Grade::Easy, kNow + 30 * kDay);
    }
    EXPECT_FALSE(db.nextCard(kNow + 30 * kDay, kNow + 30 * kDay, kLearnAhead)) << "memo is suspended";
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

    ASSERT_TRUE(db.undoReview(logId, before));
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->memory, before.memory);
    EXPECT_EQ(db.logOf(before.id).size(), 1);
    EXPECT_EQ(db.newLeftToday(kNow), newLeft);
    EXPECT_FALSE(db.undoReview(logId, before)) << "a grade is undone once";
    EXPECT_EQ(db.cardOf(QStringLiteral("agenda"))->memory, before.memory);

    // Undoing a new card's first grade gives today's new card back.
    db.addWords({QStringLiteral("memo")}, CardSource::savedWord, kNow);
    const ReviewCard fresh = *db.cardOf(QStringLiteral("memo"));
    const int left = db.newLeftToday(kNow);
    const qint64 first = grade(db, scheduler, QStringLiteral("memo"), Grade::Good, kNow + kMinute);
    EXPECT_EQ(db.newLeftToday(kNow), left - 1);
    ASSERT_TRUE(db.undoReview(first, fresh));
    EXPECT_EQ(db.newLeftToday(kNow), left);
}

TEST_F(Store, TheQueueTakesDueCardsThenTodaysNewOnesThenShortStepsAhead)
{
    LearnerDatabase db(path);
    db.setNewPerDay(2);
    db.addWords({QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3"), QStringLiteral("w4")},
                CardSource::wordList, kNow);
    EXPECT_EQ(db.dueCount(kNow, kNow), 2) << "two new cards a day";
    EXPECT_EQ(db.nextCard(kNow, kNow, kLearnAhead)->word, QStringLiteral("w1")) << "new cards in the order added";
    grade(db, scheduler, QStringLiteral("w1"), Grade::Again, kNow); // 1 minute step
    grade(db, scheduler, QStringLiteral("w2"), Grade::Good, kNow);  // 10 minute step
    EXPECT_EQ(db.newLeftToday(kNow), 0);
    EXPECT_EQ(db.dueCount(kNow, kNow), 0);
    // No new card left: the step due soonest comes ahead of its time.
    EXPECT_EQ(db.nextCard(kNow, kNow, kLearnAhead)->word, QStringLiteral("w1"));
    EXPECT_FALSE(db.nextCard(kNow, kNow, 0)) << "without learning ahead nothing is due";
    EXPECT_EQ(db.nextDueAfter(kNow), kNow + kMinute);
    // Due cards first, the earliest first.
    EXPECT_EQ(db.dueCount(kNow + 11 * kMinute, kNow), 2);
    EXPECT_EQ(db.nextCard(kNow + 11 * kMinute, kNow, kLearnAhead)->word, QStringLiteral("w1"));
    // A new day brings two more new cards.
    EXPECT_EQ(db.newLeftToday(kNow + kDay), 2);
    grade(db, scheduler, QStringLiteral("w1"), Grade::Easy, kNow + 11 * kMinute);
    grade(db, scheduler, QStringLiteral("w2"), Grade::Good, kNow + 11 * kMinute);
    EXPECT_EQ(db.nextCard(kNow + kDay, kNow + kDay, kLearnAhead)->word, QStringLiteral("w3"));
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
