// A learner who answers without end, for the kill test: it resumes from the stored
// snapshot, then taps choices of a 100-question test through the test page's own choice
// list, which rewrites the snapshot on every tap. After each tap it prints what it just
// stored, so the test that kills it knows the last snapshot that was surely written.
//
//   quintavel-kill-learner <preferences file> <seed> [test|listening-exam|reading-exam]
//
// In a single test the snapshot is the one under `testCache`; in a full exam it is the
// exam in progress under `fullExams`, which the learner resumes in the same section.
// Lines: "resumed <answers> <digest>" once, then "saved <answers> <digest>" per tap; the
// digest is the SHA-1 of the stored snapshot text.
#include "TestEnvironment.h"

#include "core/PreferencesStore.h"
#include "core/SharedPref.h"
#include "core/exam/ExamStore.h"
#include "screens/test_section/ChoiceListView.h"
#include "state/FullExam.h"
#include "state/Providers.h"
#include "state/TestAndQuizProvider.h"
#include "KillLearnerKey.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cstdio>

using namespace quintavel;
using kill_learner::Sitting;

namespace {

Sitting g_sitting = Sitting::test;

QByteArray digestOfStored()
{
    const QString key = g_sitting == Sitting::test ? core::PrefKeys::testCache : core::ExamStore::key;
    const auto stored = QCoro::waitFor(core::PreferencesStore::getString(key));
    return stored ? QCryptographicHash::hash(stored->toUtf8(), QCryptographicHash::Sha1).toHex() : QByteArray("none");
}

void say(const char *what, const state::TestAndQuizProvider &test)
{
    std::printf("%s %d %s\n", what, int(test.userAnswers.size()), digestOfStored().constData());
    std::fflush(stdout);
}

core::ActualTestTitleDataModel entry(const QString &title, const QString &prefix)
{
    core::ActualTestTitleDataModel model;
    model.title = title;
    model.displayTitle = title;
    model.detailsLink = prefix + title;
    model.index = 1;
    return model;
}

// The exam in progress resumed, or a new one taken to the learner's section.
void sitExam(state::FullExam &exam)
{
    QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, kill_learner::kLearner));
    QCoro::waitFor(exam.readBook());
    if (!exam.resume()) {
        QCoro::waitFor(exam.start({entry(kill_learner::kExamListeningTitle, QStringLiteral("/addNewListeningRealTest/")),
                                   entry(kill_learner::kTestTitle, QStringLiteral("/addNewReading/"))}));
        if (g_sitting == Sitting::readingExam)
            exam.endListening();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quintavel-kill-learner <preferences file> <seed> [test|listening-exam|reading-exam]\n");
        return 2;
    }
    testing::TestEnvironment::install();
    core::PreferencesStore::setStorageFile(QString::fromLocal8Bit(argv[1]));
    QRandomGenerator random(quint32(QByteArray(argv[2]).toUInt()));
    for (const auto sitting : {Sitting::test, Sitting::listeningExam, Sitting::readingExam}) {
        if (argc == 4 && kill_learner::sittingName(sitting) == QString::fromLocal8Bit(argv[3]))
            g_sitting = sitting;
    }

    auto &test = state::Providers::get<state::TestAndQuizProvider>();
    QObject examPage; // the page a section is sat on, while the learner answers
    if (g_sitting == Sitting::test) {
        test.actionType = core::ActionType::test;
        test.currentTest.push_back(core::ActualTestTitleDataModel{});
        test.currentTest.front().title = kill_learner::kTestTitle;
        test.timeLeft = QStringLiteral("4500");
        // Resuming takes the stored answers and scores, as the test page does.
        if (const auto cache = QCoro::waitFor(core::SharedPref::read()); cache && cache->title == kill_learner::kTestTitle) {
            test.userAnswers = cache->realTestUserAnswer.value_or(nlohmann::ordered_json::array());
            test.userScores = cache->realTestUserScore.value_or(nlohmann::ordered_json::array());
        }
    } else {
        auto &exam = state::Providers::get<state::FullExam>();
        sitExam(exam);
        exam.attach(&examPage);
    }
    say("resumed", test);

    const QStringList choices{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (;;) {
        const int question = random.bounded(1, kill_learner::kQuestions + 1);
        screens::ChoiceListView view(choices, kill_learner::correctChoice(question),
                                     QStringLiteral("Question %1").arg(question));
        view.choose(random.bounded(0, 4));
        QCoreApplication::processEvents(); // the snapshot write runs as the page's own would
        say("saved", test);
    }
}
