// A learner killed with SIGKILL at random moments while answering, in a single test and
// in each section of a full exam: after every kill the preferences file must read, the
// snapshot must be the last one written or the one being written (never a truncated or
// older one), its answers and scores must agree, and the restarted learner must resume
// from exactly that snapshot.
//
// The same for a learner reviewing vocabulary: after every kill the review database
// opens as it is, every card's grades and log rows agree, and the log holds every grade
// said to be stored, plus at most the one being stored.
#include "KillAtRandom.h"
#include "KillLearnerKey.h"

#include "core/PreferencesFile.h"
#include "core/review/LearnerDatabase.h"
#include "core/PreferencesStore.h"
#include "core/TestCache.h"
#include "core/exam/ExamRecords.h"
#include "core/exam/ExamStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <set>

using namespace quintavel::core;
using kill_learner::Sitting;
using quintavel::testing::killAtRandom;

namespace {

struct Said {
    int answers = -1;
    QByteArray digest;
};

// The last complete line of a kind ("resumed" or "saved") in the learner's output.
std::optional<Said> lastLine(const QByteArray &output, const QByteArray &kind)
{
    std::optional<Said> last;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == kind && parts[2].size() == 40)
            last = Said{parts[1].toInt(), parts[2]};
    }
    return last;
}

// Answers and scores name the same questions, in title text order, once each, and each
// score says whether its answer is the right choice.
void expectConsistent(const TestCache &cache, int kill)
{
    ASSERT_TRUE(cache.realTestUserAnswer && cache.realTestUserScore) << "kill " << kill;
    const auto &answers = *cache.realTestUserAnswer;
    const auto &scores = *cache.realTestUserScore;
    ASSERT_EQ(answers.size(), scores.size()) << "kill " << kill;
    std::set<std::string> titles;
    std::string previous;
    for (size_t i = 0; i < answers.size(); ++i) {
        const std::string title = answers[i].at("title");
        ASSERT_EQ(scores[i].at("title"), title) << "kill " << kill;
        EXPECT_LT(previous, title) << "kill " << kill << ": out of order or repeated";
        previous = title;
        const int question = std::stoi(title.substr(title.find(' ') + 1));
        const int chosen = answers[i].at("choiceIndex");
        EXPECT_EQ(scores[i].at("score"), chosen == kill_learner::correctChoice(question) ? 1 : 0)
            << "kill " << kill << " " << title;
        titles.insert(title);
    }
    EXPECT_EQ(titles.size(), answers.size());
}

struct Case {
    Sitting sitting;
    int kills;
};

// The stored text of the sitting's snapshot, and the snapshot it holds.
struct Stored {
    QString text;
    std::optional<TestCache> cache;
    QString error;
};

Stored storedSnapshot(const PreferencesFile::Values &values, Sitting sitting)
{
    Stored stored;
    if (sitting == Sitting::test) {
        if (!values.contains(PrefKeys::testCache)) {
            stored.error = QStringLiteral("no testCache");
            return stored;
        }
        stored.text = values.value(PrefKeys::testCache);
        stored.cache = TestCache::fromJson(nlohmann::ordered_json::parse(stored.text.toStdString(), nullptr, false),
                                           &stored.error);
        return stored;
    }
    if (!values.contains(ExamStore::key)) {
        stored.error = QStringLiteral("no fullExams");
        return stored;
    }
    stored.text = values.value(ExamStore::key);
    const auto all = nlohmann::ordered_json::parse(stored.text.toStdString(), nullptr, false);
    int problems = 0;
    const ExamBook book = ExamBook::fromJson(all.is_object() && all.contains(kill_learner::kLearner.toStdString())
                                                 ? all[kill_learner::kLearner.toStdString()]
                                                 : nlohmann::ordered_json(),
                                             &problems);
    const TestPart section = sitting == Sitting::readingExam ? TestPart::reading : TestPart::listening;
    if (problems > 0 || !book.inProgress || book.inProgress->section != section) {
        stored.error = QStringLiteral("no readable exam in progress in the section");
        return stored;
    }
    stored.cache = book.inProgress->progress;
    return stored;
}

class SnapshotKillTest : public ::testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(Sittings, SnapshotKillTest,
                         ::testing::Values(Case{Sitting::test, 60}, Case{Sitting::listeningExam, 25},
                                           Case{Sitting::readingExam, 25}),
                         [](const auto &info) {
                             return kill_learner::sittingName(info.param.sitting).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

TEST_P(SnapshotKillTest, EveryKillLeavesTheLastOrTheNextSnapshotAndTheRestartResumesIt)
{
    const Sitting sitting = GetParam().sitting;
    const int kKills = GetParam().kills;
    const QString expectedTitle =
        sitting == Sitting::listeningExam ? kill_learner::kExamListeningTitle : kill_learner::kTestTitle;
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("preferences.json"));
    PreferencesStore::setStorageFile(store);
    const QString learner = QStringLiteral(QUINTAVEL_BIN_DIR "/quintavel-kill-learner");
    ASSERT_TRUE(QFile::exists(learner)) << learner.toStdString();
    QRandomGenerator random(QRandomGenerator::global()->generate());

    int answersBefore = 0;
    QByteArray digestBefore = "none";
    int killsWhileWriting = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        const auto killed = killAtRandom(learner, {store, QString::number(random.generate()), kill_learner::sittingName(sitting)},
                                         "resumed ", random);
        ASSERT_TRUE(killed) << "kill " << kill;
        const QByteArray &output = *killed;

        // The restart resumed what the previous kill left.
        const std::optional<Said> resumed = lastLine(output, "resumed");
        if (resumed) {
            // A new exam is written as it starts; one to resume is taken as it was.
            if (sitting == Sitting::test || digestBefore != "none") {
                EXPECT_EQ(resumed->digest, digestBefore) << "kill " << kill;
            }
            EXPECT_EQ(resumed->answers, answersBefore) << "kill " << kill;
        }

        QFile file(store);
        if (!file.exists()) { // killed before its first answer was written
            EXPECT_EQ(digestBefore, "none");
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QString error;
        const auto values = PreferencesFile::parse(bytes, &error);
        ASSERT_TRUE(values) << "kill " << kill << ": the store does not read: " << error.toStdString();
        EXPECT_FALSE(QFile::exists(store + QStringLiteral(".unreadable")));
        const Stored stored = storedSnapshot(*values, sitting);
        if (!stored.cache && digestBefore == "none" && !values->contains(sitting == Sitting::test ? PrefKeys::testCache : ExamStore::key))
            continue; // killed before its exam was first written
        ASSERT_TRUE(stored.cache) << "kill " << kill << ": " << stored.error.toStdString();
        const QString &text = stored.text;
        const auto &cache = stored.cache;
        EXPECT_EQ(cache->title, expectedTitle);
        expectConsistent(*cache, kill);

        // The last snapshot it said it wrote, or the next one it was writing: one answer
        // more or one answer changed, never fewer.
        const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
        const int answers = int(cache->realTestUserAnswer->size());
        const std::optional<Said> saved = lastLine(output, "saved");
        const Said known = saved ? *saved : resumed ? *resumed : Said{answersBefore, digestBefore};
        if (digest != known.digest) {
            ++killsWhileWriting;
            EXPECT_TRUE(answers == known.answers || answers == known.answers + 1)
                << "kill " << kill << ": " << answers << " answers stored after " << known.answers << " were said";
        }
        EXPECT_GE(answers, answersBefore) << "kill " << kill << ": answers were lost";
        answersBefore = answers;
        digestBefore = digest;
    }
    EXPECT_GT(answersBefore, 0) << "no kill came after an answer";
    std::printf("%d kills, %d of them between a write and its report; %d answers kept\n", kKills, killsWhileWriting,
                answersBefore);
}

// The last number a reviewer said after `kind` ("opened" or "graded").
std::optional<int> lastCount(const QByteArray &output, const QByteArray &kind)
{
    std::optional<int> last;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        bool number = false;
        const int value = parts.size() == 2 && parts[0] == kind ? parts[1].toInt(&number) : 0;
        if (number)
            last = value;
    }
    return last;
}

// Every card's review count equals its log rows, and its state is the one its last row
// left: a grade stored without its row, or a row without its grade, breaks one of them.
// Returns the number of log rows.
int expectGradesAndRowsAgree(const QString &path, int kill)
{
    int rows = 0;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kill-check"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT c.word, c.reps, c.state, (SELECT COUNT(*) FROM review_log l WHERE l.card_id = c.id),"
            " (SELECT l.state_after FROM review_log l WHERE l.card_id = c.id ORDER BY l.id DESC LIMIT 1)"
            " FROM cards c")));
        while (q.next()) {
            const QString word = q.value(0).toString();
            EXPECT_EQ(q.value(1).toInt(), q.value(3).toInt()) << "kill " << kill << " " << word.toStdString();
            if (q.value(1).toInt() > 0) {
                EXPECT_EQ(q.value(2).toInt(), q.value(4).toInt()) << "kill " << kill << " " << word.toStdString();
            }
            rows += q.value(3).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kill-check"));
    return rows;
}

TEST(KillTest, EveryKillLeavesEachGradeWithItsLogRowOrNeither)
{
    constexpr int kReviewerKills = 40;
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("learner.sqlite"));
    const QString reviewer = QStringLiteral(QUINTAVEL_BIN_DIR "/quintavel-kill-reviewer");
    ASSERT_TRUE(QFile::exists(reviewer)) << reviewer.toStdString();
    QRandomGenerator random(QRandomGenerator::global()->generate());

    int rowsBefore = 0;
    int killsWhileWriting = 0;
    for (int kill = 1; kill <= kReviewerKills; ++kill) {
        const auto killed = killAtRandom(reviewer, {database, QString::number(random.generate())}, "opened ", random);
        ASSERT_TRUE(killed) << "kill " << kill;
        const QByteArray &output = *killed;

        if (const auto opened = lastCount(output, "opened")) {
            EXPECT_EQ(*opened, rowsBefore) << "kill " << kill << ": the restart did not find what the last run left";
        }
        {
            const quintavel::core::review::LearnerDatabase db(database);
            ASSERT_TRUE(db.isOpen()) << "kill " << kill;
            ASSERT_FALSE(db.setAside()) << "kill " << kill << ": the database was damaged";
        }
        ASSERT_EQ(quintavel::core::review::LearnerDatabase::checkIntegrity(database),
                  quintavel::core::review::LearnerDatabase::Integrity::sound)
            << "kill " << kill << ": damaged pages";
        const int rows = expectGradesAndRowsAgree(database, kill);
        const int said = lastCount(output, "graded").value_or(rowsBefore);
        EXPECT_TRUE(rows == said || rows == said + 1) << "kill " << kill << ": " << rows << " rows after " << said
                                                     << " grades were said";
        killsWhileWriting += rows == said + 1;
        EXPECT_GE(rows, rowsBefore) << "kill " << kill << ": grades were lost";
        rowsBefore = rows;
    }
    EXPECT_GT(rowsBefore, 0) << "no kill came after a grade";
    std::printf("%d kills, %d of them between a grade and its report; %d grades kept\n", kReviewerKills,
                killsWhileWriting, rowsBefore);
}

} // namespace
