/*
 * Checks that an exam book survives the trip through JSON, that a broken part is dropped without
 * the rest, and that the store keeps learners' books apart. The entry and record helpers feed
 * sampleBook, which builds a new book at each call, so a test may spoil its copy freely. The store
 * test is one long sequence on a single preferences file: its later steps depend on the texts that
 * earlier steps put under the store's key.
 */
#include "core/PreferencesStore.h"
#include "core/exam/ExamStore.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel::core;

namespace {

ActualTestTitleDataModel entry(const char *title, qint64 index)
{
    ActualTestTitleDataModel model;
    model.title = QString::fromUtf8(title);
    model.displayTitle = QString::fromUtf8(title) + QStringLiteral(" ชุดที่ 1");
    model.detailsLink = QStringLiteral("https://tests.example/addNew/") + QString::fromUtf8(title);
    model.soundLink = QStringLiteral("nil");
    model.index = index;
    return model;
}

// A record made here is either saved, with a time, or unsaved, with the attempt kept in its place.
// The time is derived from the number right, so 91 right is saved at 1700000000091.
ExamSectionRecord record(TestPart section, int correct, bool saved)
{
    ExamSectionRecord r;
    r.testId = section == TestPart::listening ? QStringLiteral("LT1") : QStringLiteral("RT1");
    r.displayTitle = QStringLiteral("ชุดที่ 1");
    r.score = sectionScore(section, correct);
    if (saved)
        r.savedAt = 1700000000000 + correct;
    else
        r.attempt = ExamAttempt{r.testId, section == TestPart::listening ? "Listening" : "Reading",
                                Json::array({{{"title", "Question 1"}, {"choiceIndex", 2}}}),
                                Json::array({{{"title", "Question 1"}, {"score", 1}}}),
                                Json{{"userOnTime", ""}}};
    return r;
}

// The exam in progress is at Reading and so carries a Listening record; the finished one has a
// saved Listening and an unsaved Reading. The spoiling cases below rely on this: taking the
// attempt from the finished Reading leaves it neither saved nor kept.
ExamBook sampleBook()
{
    ExamBook book;
    ExamProgress progress;
    progress.listening = entry("LT1", 1);
    progress.reading = entry("RT1", 1);
    progress.section = TestPart::reading;
    progress.progress = TestCache::snapshot(QStringLiteral("RT1"), Json::array({{{"title", "Question 2"}, {"choiceIndex", 1}}}),
                                            Json::array({{{"title", "Question 2"}, {"score", 0}}}), QStringLiteral("3120"));
    progress.listeningRecord = record(TestPart::listening, 70, false);
    progress.startedAt = 1700000000000;
    book.inProgress = progress;
    FinishedExam done;
    done.startedAt = 1690000000000;
    done.finishedAt = 1690007000000;
    done.listening = record(TestPart::listening, 91, true);
    done.reading = record(TestPart::reading, 94, false);
    done.readingSecondsUsed = 3700;
    book.finished.push_back(done);
    return book;
}

TEST(ExamRecords, ABookReadsBackAsItWasWritten)
{
    const ExamBook book = sampleBook();
    // Starts at -1, so the check for 0 also proves that fromJson sets the count.
    int problems = -1;
    // Dumped and parsed again, so the book passes through real text and not just through a tree in
    // memory.
    const ExamBook read = ExamBook::fromJson(Json::parse(book.toJson().dump()), &problems);
    EXPECT_EQ(problems, 0);
    // Equal JSON would not show a field that both sides leave out, so single fields are checked as
    // well.
    EXPECT_EQ(read.toJson(), book.toJson());
    ASSERT_TRUE(read.inProgress && read.inProgress->listeningRecord);
    EXPECT_EQ(read.inProgress->section, TestPart::reading);
    EXPECT_EQ(read.inProgress->progress.timeRemain, QStringLiteral("3120"));
    ASSERT_EQ(read.finished.size(), 1u);
    // The scaled scores follow from the number right.
    EXPECT_EQ(read.finished[0].listening.score.scaled, 485);
    EXPECT_EQ(read.finished[0].reading.score.scaled, 460);
    // 485 for 91 right and 460 for 94 right add up to 945.
    EXPECT_EQ(read.finished[0].total(), 945);
    // One unsaved section, here Reading, is enough to make the whole exam unsaved.
    EXPECT_FALSE(read.finished[0].saved());
}

TEST(ExamRecords, WhatDoesNotReadIsLeftOutAndTheRestKept)
{
    // Each spoil function breaks one place in the JSON. The two expectations tell which half of
    // the book goes: a fault in the exam in progress leaves the finished one, and the other way
    // round.
    struct Case { const char *what; std::function<void(Json &)> spoil; bool inProgressKept; size_t finishedKept; };
    const Case cases[] = {
        {"a section that is neither", [](Json &j) { j["inProgress"]["section"] = "Writing"; }, false, 1},
        {"Reading without its Listening record", [](Json &j) { j["inProgress"]["listeningRecord"] = nullptr; }, false, 1},
        {"a snapshot of the wrong shape", [](Json &j) { j["inProgress"]["progress"]["realTestUserAnswer"] = 3; }, false, 1},
        {"a record neither saved nor kept", [](Json &j) { j["finished"][0]["reading"]["attempt"] = nullptr; }, true, 0},
        {"a number right that is text", [](Json &j) { j["finished"][0]["listening"]["correct"] = "91"; }, true, 0},
        {"a finished list that is no list", [](Json &j) { j["finished"] = "none"; }, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Json json = sampleBook().toJson();
        c.spoil(json);
        int problems = 0;
        const ExamBook read = ExamBook::fromJson(json, &problems);
        // One broken place counts as one problem, even when it costs a whole exam or the whole
        // finished list.
        EXPECT_EQ(problems, 1);
        EXPECT_EQ(read.inProgress.has_value(), c.inProgressKept);
        EXPECT_EQ(read.finished.size(), c.finishedKept);
    }
    // A text at the top level gives an empty book, and the problem count may be left out.
    EXPECT_TRUE(ExamBook::fromJson(Json("not a book")).finished.empty());
}

TEST(ExamStore, EachLearnerKeepsTheirOwnBookAndAnUnreadableStoreReadsEmptyAndIsKeptAside)
{
    QTemporaryDir folder;
    // Set before the first store call, since the reads and writes below all go to this file.
    PreferencesStore::setStorageFile(folder.filePath(QStringLiteral("preferences.json")));
    QCoro::waitFor(ExamStore::write(QStringLiteral("learner-a"), sampleBook()));
    ExamBook other;
    // Only a finished exam, so this book can be told from learner-a's, which also has one in
    // progress.
    other.finished.push_back(sampleBook().finished.front());
    QCoro::waitFor(ExamStore::write(QStringLiteral("learner-b"), other));

    const ExamBook a = QCoro::waitFor(ExamStore::read(QStringLiteral("learner-a")));
    const ExamBook b = QCoro::waitFor(ExamStore::read(QStringLiteral("learner-b")));
    EXPECT_EQ(a.toJson(), sampleBook().toJson());
    EXPECT_FALSE(b.inProgress);
    EXPECT_EQ(b.finished.size(), 1u);
    // A learner with nothing stored reads as an empty book, not as a failure.
    EXPECT_TRUE(QCoro::waitFor(ExamStore::read(QStringLiteral("learner-c"))).finished.empty());

    // Books of all learners lie under this one key, so the broken text replaces both of them at
    // once.
    QCoro::waitFor(PreferencesStore::setString(ExamStore::key, QStringLiteral("{not json")));
    const ExamBook spoiled = QCoro::waitFor(ExamStore::read(QStringLiteral("learner-a")));
    EXPECT_FALSE(spoiled.inProgress);
    EXPECT_TRUE(spoiled.finished.empty());

    // The unreadable text outlives the next write, and a second one never replaces the first.
    const QString firstAside = ExamStore::key + QStringLiteral(".unreadable");
    // This write puts a good text under the key again, so the broken one must have been copied
    // aside by then or it would be lost.
    QCoro::waitFor(ExamStore::write(QStringLiteral("learner-a"), sampleBook()));
    EXPECT_EQ(QCoro::waitFor(PreferencesStore::getString(firstAside)), QStringLiteral("{not json"));
    EXPECT_EQ(QCoro::waitFor(ExamStore::read(QStringLiteral("learner-a"))).toJson(), sampleBook().toJson());
    // Valid JSON this time, but a list, which is unreadable as a store too. It differs from the
    // first text and so needs a place of its own, the key ending in .2.
    QCoro::waitFor(PreferencesStore::setString(ExamStore::key, QStringLiteral("[\"also not a book\"]")));
    QCoro::waitFor(ExamStore::read(QStringLiteral("learner-b")));
    QCoro::waitFor(ExamStore::read(QStringLiteral("learner-b"))); // the same text is kept once
    QCoro::waitFor(ExamStore::write(QStringLiteral("learner-b"), other));
    EXPECT_EQ(QCoro::waitFor(PreferencesStore::getString(firstAside)), QStringLiteral("{not json"));
    EXPECT_EQ(QCoro::waitFor(PreferencesStore::getString(firstAside + QStringLiteral(".2"))),
              QStringLiteral("[\"also not a book\"]"));
    // Two reads and a write came after the second text was set, yet it was put aside once, so
    // there is no third key.
    EXPECT_FALSE(QCoro::waitFor(PreferencesStore::getString(firstAside + QStringLiteral(".3"))).has_value());
}

} // namespace
