// A learner who reviews without end, for the kill test: it opens the review database,
// cards a word list once, then grades the card the queue gives, each grade stored with
// its log row. After each grade it prints how many log rows it has stored, so the test
// that kills it knows the last grade that was surely written.
//
//   quintavel-kill-reviewer <database file> <seed>
//
// Lines: "opened <log rows>" once, then "graded <log rows>" per grade. Its clock moves an
// hour per grade stored, so a restart goes on where the last one stopped.
#include "core/review/FsrsScheduler.h"
#include "core/review/LearnerDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <cstdio>

using namespace quintavel::core::review;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quintavel-kill-reviewer <database file> <seed>\n");
        return 2;
    }
    LearnerDatabase db(QString::fromLocal8Bit(argv[1]));
    if (!db.isOpen() || db.setAside())
        return 3; // the test reads a set-aside file as a failure
    QRandomGenerator random(quint32(QByteArray(argv[2]).toUInt()));
    constexpr qint64 start = 1765843200000;
    constexpr qint64 hour = 60 * FsrsScheduler::minuteMs;
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    db.addWords(words, CardSource::wordList, start);
    db.setNewPerDay(60);
    const FsrsScheduler scheduler;
    int rows = db.logCount();
    std::printf("opened %d\n", rows);
    std::fflush(stdout);
    for (qint64 now = start + rows * hour;; now += hour) {
        const qint64 dayStart = now - now % FsrsScheduler::dayMs;
        const auto card = db.nextCard(now, {dayStart, dayStart + FsrsScheduler::dayMs}, hour);
        if (!card)
            continue;
        const Grade grade = Grade(random.bounded(1, 5));
        if (db.recordReview(*card, scheduler.review(card->memory, now, grade, quint64(card->id)), grade, now).result
            != LearnerDatabase::Write::stored)
            return 4;
        std::printf("graded %d\n", ++rows);
        std::fflush(stdout);
    }
}
