// The review database under a long-time learner's load: 20 000 cards and 200 000 logged
// reviews, next to a new learner's database. The figures the screens wait on:
//   first Home show          the learner's file opened and today's count taken, what
//                            Home waits on for "ทบทวน N คำ" the first time it shows (the
//                            whole-file check runs on a thread of its own, timed apart);
//   next card after a grade  the grade stored with its log row, then the next card taken
//                            (what the review screen does on a key), target 2 ms;
//   due count                Home's "ทบทวน N คำ" again, target 5 ms.
// Prints the machine's load average before and after, since a shared machine's figures
// grow with its load.
#include "core/review/FsrsScheduler.h"
#include "core/review/LearnerDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace quintavel::core::review;

namespace {

constexpr qint64 kDay = FsrsScheduler::dayMs;
constexpr qint64 kNow = 1765872000000; // 16 December 2025, 08:00 UTC
constexpr int kCards = 20000;
constexpr int kReviews = 200000;
constexpr ReviewDay kToday{kNow - kNow % kDay, kNow - kNow % kDay + kDay};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// Fills a fresh database as years of use would: most cards learnt and spread over the
// next months, some due, some new; ten grades per card over the past year.
void fill(const QString &path)
{
    { LearnerDatabase layout(path); } // the current layout
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    QRandomGenerator random(42);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO cards (id, word, source, added_at, state, step, due, stability, difficulty,"
                             " reps, lapses, last_review, scheduled_days) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= kCards; ++i) {
        const int roll = random.bounded(100);
        const int state = roll < 10 ? 0 : roll < 13 ? 1 : roll < 15 ? 3 : 2;
        const qint64 due = state == 0 ? kNow - 400 * kDay + i : kNow + qint64(random.bounded(-5, 120)) * kDay;
        for (const QVariant &value :
             {QVariant(i), QVariant(QStringLiteral("word%1").arg(i)), QVariant(random.bounded(3)),
              QVariant(kNow - 400 * kDay), QVariant(state), QVariant(due), QVariant(1.0 + random.bounded(199.0)),
              QVariant(1.0 + random.bounded(9.0)), QVariant(state ? 10 : 0), QVariant(random.bounded(3)),
              QVariant(state ? kNow - qint64(random.bounded(1, 60)) * kDay : 0), QVariant(random.bounded(1, 120))})
            q.addBindValue(value);
        q.exec();
    }
    q.prepare(QStringLiteral("INSERT INTO review_log (card_id, reviewed_at, grade, elapsed_days, scheduled_days,"
                             " state_before, state_after) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kReviews; ++i) {
        for (const QVariant &value :
             {QVariant(random.bounded(1, kCards + 1)), QVariant(kNow - qint64(random.bounded(1, 365 * 24)) * 3600000),
              QVariant(random.bounded(1, 5)), QVariant(random.bounded(0, 60)), QVariant(random.bounded(0, 120)),
              QVariant(random.bounded(0, 4)), QVariant(random.bounded(1, 4))})
            q.addBindValue(value);
        q.exec();
    }
    db.commit();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

struct Learner {
    QTemporaryDir folder;
    std::unique_ptr<LearnerDatabase> db;
};

Learner &learner(bool large)
{
    static Learner small, big;
    Learner &l = large ? big : small;
    if (!l.db) {
        const QString path = l.folder.filePath(QStringLiteral("learner.sqlite"));
        if (large)
            fill(path);
        l.db = std::make_unique<LearnerDatabase>(path);
        if (!large)
            l.db->addWords({QStringLiteral("agenda"), QStringLiteral("memo")}, CardSource::savedWord, kNow);
    }
    return l;
}

void nextCardAfterGrade(benchmark::State &state, bool large)
{
    LearnerDatabase &db = *learner(large).db;
    const FsrsScheduler scheduler;
    // Again keeps a card in its short steps and learning ahead over the whole day takes
    // them: there is always a card to grade, on a new learner's database too.
    constexpr qint64 ahead = kDay;
    qint64 now = kNow;
    auto card = db.nextCard(now, kToday, ahead);
    for (auto _ : state) {
        now += 1000;
        if (!card) {
            state.SkipWithError("no card to grade");
            break;
        }
        db.recordReview(*card, scheduler.review(card->memory, now, Grade::Again, quint64(card->id)), Grade::Again, now);
        card = db.nextCard(now, kToday, ahead);
        benchmark::DoNotOptimize(card);
    }
}

void dueCount(benchmark::State &state, bool large)
{
    LearnerDatabase &db = *learner(large).db;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.dueCount(kToday));
}

// A second connection opened on the file and counted, as the first Home show does.
void firstHomeShow(benchmark::State &state, bool large)
{
    const QString path = learner(large).db->path();
    for (auto _ : state) {
        LearnerDatabase opened(path);
        benchmark::DoNotOptimize(opened.dueCount(kToday));
    }
}

void integrityCheck(benchmark::State &state, bool large)
{
    const QString path = learner(large).db->path();
    for (auto _ : state)
        benchmark::DoNotOptimize(LearnerDatabase::checkIntegrity(path));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    // The counts first: the grades that follow add to the databases' logs.
    benchmark::RegisterBenchmark("FirstHomeShow/empty", firstHomeShow, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstHomeShow/20000cards_200000reviews", firstHomeShow, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IntegrityCheckOffThread/empty", integrityCheck, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IntegrityCheckOffThread/20000cards_200000reviews", integrityCheck, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DueCount/empty", dueCount, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DueCount/20000cards_200000reviews", dueCount, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NextCardAfterGrade/empty", nextCardAfterGrade, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NextCardAfterGrade/20000cards_200000reviews", nextCardAfterGrade, true)
        ->Unit(benchmark::kMicrosecond);
    learner(true); // filled before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
