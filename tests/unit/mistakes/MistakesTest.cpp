// The mistake notebook's rules without a server: which answers count as the latest,
// the part of each question, what a mastery mark covers and how the marks are kept,
// and the pages a drill is taken on.
#include "core/MasteryStore.h"
#include "core/Mistakes.h"
#include "core/PreferencesStore.h"
#include "state/MistakeDrill.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quintavel;
using core::Json;
using core::Mistake;
using core::MistakeRules;
using core::TestPart;

namespace {

// An attempt saved at `stamp`: {title number -> choice (1-4) and score}.
struct Answer {
    // Becomes the title "Question N", the only link between an answer and its score.
    int number;
    int choice;
    // 1 for a right answer and 0 for a wrong one.
    int score;
};

// Fills two separate lists, one with choices and one with scores. Both carry the title, since the
// rules match entries by title and an entry may be missing from either list.
core::AnswerRecordModel attempt(const QString &stamp, const std::vector<Answer> &answers)
{
    core::AnswerRecordModel record;
    record.timestamp = stamp;
    for (const auto &answer : answers) {
        const std::string title = "Question " + std::to_string(answer.number);
        record.lisofanswer.push_back({{"title", title}, {"choiceIndex", answer.choice}});
        record.lisofscore.push_back({{"title", title}, {"score", answer.score}});
    }
    return record;
}

QStringList titles(const std::vector<Mistake> &mistakes)
{
    QStringList list;
    for (const auto &mistake : mistakes)
        list << mistake.title;
    return list;
}

// Each row gives the attempts of one test in the order they are recorded, and states which
// questions remain wrong and which choice is shown for the first of them.
TEST(MistakeRules, TheLatestAnswerOfEachQuestionDecides)
{
    struct Case {
        const char *name;
        std::vector<core::AnswerRecordModel> attempts;
        QStringList wrong;
        // 0 means that no choice is known, as real choices run from 1 to 4. It is not looked at
        // when no question is listed.
        int chosen; // the choice shown for the first wrong question
    };
    // In the third row attempt 200 holds only question 6, so attempt 100 still decides question 5
    // and its choice 2 is shown. In the row with stamps "b" and "a", the wrong answer is recorded
    // last and wins; sorting the stamps as text would put "b" last and list nothing.
    const std::vector<Case> cases{
        {"wrong then right: not listed", {attempt("100", {{5, 2, 0}}), attempt("200", {{5, 3, 1}})}, {}, 0},
        {"right then wrong: listed with the later choice", {attempt("100", {{5, 3, 1}}), attempt("200", {{5, 4, 0}})},
         {"Question 5"}, 4},
        {"wrong, then left unanswered: still wrong", {attempt("100", {{5, 2, 0}}), attempt("200", {{6, 1, 1}})},
         {"Question 5"}, 2},
        {"records out of order: the timestamps decide", {attempt("200", {{5, 3, 1}}), attempt("100", {{5, 2, 0}})},
         {}, 0},
        {"timestamps that are no numbers: record order decides", {attempt("b", {{5, 3, 1}}), attempt("a", {{5, 2, 0}})},
         {"Question 5"}, 2},
        {"a score as text counts as that number", {[] {
             // attempt() writes scores as numbers, so the text form has to be put in afterwards.
             auto record = attempt("100", {{9, 1, 0}});
             record.lisofscore[0]["score"] = "0";
             return record;
         }()},
         {"Question 9"}, 1},
        {"an entry without a readable title or score is skipped", {[] {
             // Both added entries would be listed as wrong if an unreadable part were taken as 0,
             // so the result must hold question 9 alone.
             auto record = attempt("100", {{9, 1, 0}});
             record.lisofscore.push_back({{"title", "Question x"}, {"score", 0}});
             record.lisofscore.push_back({{"title", "Question 12"}, {"score", "zero"}});
             return record;
         }()},
         {"Question 9"}, 1},
        {"a wrong answer without its answer entry shows no choice", {[] {
             // The score alone makes the question wrong; only the choice is lost with the answer
             // list.
             auto record = attempt("100", {{9, 1, 0}});
             record.lisofanswer = Json::array();
             return record;
         }()},
         {"Question 9"}, 0},
    };
    for (const auto &c : cases) {
        const auto mistakes = MistakeRules::latestWrong(QStringLiteral("RC-1"), TestPart::reading, c.attempts);
        EXPECT_EQ(titles(mistakes), c.wrong) << c.name;
        // A failed EXPECT does not end the test, so the list is checked before front(), which is
        // undefined on an empty vector.
        if (!mistakes.empty()) {
            EXPECT_EQ(mistakes.front().chosenIndex, c.chosen) << c.name;
        }
    }
}

// First checks the part given to question numbers at the edges of each part, then the order in
// which the mistakes of two tests are listed.
TEST(MistakeRules, PartsComeFromQuestionNumbersAndTheMostRecentAttemptComesFirst)
{
    // Each pair is a question number and its part, taken at the first and last number of a part: 6
    // still belongs to part 1 and 7 already to part 2. Reading counts from 1 again, so the same
    // number means another part there: 31 is part 2 in listening and part 6 in reading.
    const std::vector<std::pair<int, int>> listening{{1, 1}, {6, 1}, {7, 2}, {31, 2}, {32, 3}, {70, 3}, {71, 4}, {100, 4}};
    const std::vector<std::pair<int, int>> reading{{1, 5}, {30, 5}, {31, 6}, {46, 6}, {47, 7}, {100, 7}};
    for (const auto &[section, table] : {std::pair{TestPart::listening, listening}, std::pair{TestPart::reading, reading}}) {
        std::vector<Answer> answers;
        for (const auto &[number, part] : table)
            answers.push_back({number, 1, 0});
        answers.push_back({101, 1, 0}); // beyond the exam's layout: no part
        const auto mistakes = MistakeRules::latestWrong(QStringLiteral("T"), section, {attempt("1", answers)});
        // Every answer was wrong, so each row of the table must come back, while question 101,
        // which has no part, must be left out.
        ASSERT_EQ(mistakes.size(), table.size());
        for (const auto &mistake : mistakes) {
            // Looked up by number, so this loop does not depend on the order of the list.
            const auto expected = std::find_if(table.begin(), table.end(),
                                               [&](const auto &row) { return row.first == mistake.number; });
            // Ends the test before the end iterator could be dereferenced below.
            ASSERT_NE(expected, table.end()) << mistake.number;
            EXPECT_EQ(mistake.part, expected->second) << mistake.number;
        }
    }

    // Two tests: by part, then the newer attempt's questions first, then by number.
    auto older = MistakeRules::latestWrong(QStringLiteral("RC-1"), TestPart::reading,
                                           {attempt("1000", {{40, 1, 0}, {3, 1, 0}, {12, 2, 0}})});
    const auto newer = MistakeRules::latestWrong(QStringLiteral("RC-2"), TestPart::reading,
                                                 {attempt("2000", {{20, 1, 0}, {33, 1, 0}})});
    // The older test's mistakes stand first in the joined list, so the expected order can only
    // come from sorting.
    older.insert(older.end(), newer.begin(), newer.end());
    QStringList order;
    // With no marks nothing is hidden, and only the sorting shows.
    for (const auto &mistake : MistakeRules::open(older, {}))
        order << QStringLiteral("%1 %2 p%3").arg(mistake.testId, mistake.title).arg(mistake.part);
    // Within part 5, question 20 of the attempt at 2000 comes before 3 and 12 of the attempt at
    // 1000, although its number is higher. Within part 6, 33 comes before 40 for the same reason.
    EXPECT_EQ(order, (QStringList{"RC-2 Question 20 p5", "RC-1 Question 3 p5", "RC-1 Question 12 p5",
                                  "RC-2 Question 33 p6", "RC-1 Question 40 p6"}));
}

TEST(MistakeRules, AMarkCoversItsAttemptUntilALaterWrongAttempt)
{
    // The mark's stamp comes first and the attempt's second: a mark covers attempts up to and
    // including its own stamp. Stamps that are not numbers have no order, so there only an equal
    // stamp is covered.
    EXPECT_TRUE(MistakeRules::covers("200", "200"));
    EXPECT_TRUE(MistakeRules::covers("200", "100"));
    EXPECT_FALSE(MistakeRules::covers("200", "300"));
    EXPECT_TRUE(MistakeRules::covers("x", "x"));
    EXPECT_FALSE(MistakeRules::covers("x", "y"));

    const auto first = MistakeRules::latestWrong(QStringLiteral("RC-1"), TestPart::reading,
                                                 {attempt("100", {{5, 2, 0}, {6, 2, 0}})});
    // A mark is keyed by test id and title together and holds the stamp of the attempt it was made
    // for. The RC-9 mark matches none of the mistakes in this test.
    const core::MasteryMarks marks{{{QStringLiteral("RC-1"), QStringLiteral("Question 5")}, QStringLiteral("100")},
                                   {{QStringLiteral("RC-9"), QStringLiteral("Question 1")}, QStringLiteral("50")}};
    EXPECT_EQ(titles(MistakeRules::open(first, marks)), QStringList{"Question 6"});
    // Counts question 5, whose mark at 100 covers the attempt at 100, and also the RC-9 mark,
    // although no listed mistake belongs to it.
    EXPECT_EQ(MistakeRules::masteredCount(first, marks), 2);

    // A new attempt gets question 5 wrong again: it is back and no longer counts as mastered.
    const auto again = MistakeRules::latestWrong(
        QStringLiteral("RC-1"), TestPart::reading, {attempt("100", {{5, 2, 0}, {6, 2, 0}}), attempt("300", {{5, 1, 0}})});
    EXPECT_EQ(titles(MistakeRules::open(again, marks)), (QStringList{"Question 5", "Question 6"}));
    // The mark at 100 does not cover the attempt at 300, so question 5 drops out and only the RC-9
    // mark is left.
    EXPECT_EQ(MistakeRules::masteredCount(again, marks), 1);
}

TEST(MasteryStore, MarksAreKeptPerLearnerAndSurviveAFreshRead)
{
    QTemporaryDir dir;
    // Points the store at a file in a new directory, so the test begins without marks and leaves
    // values kept elsewhere alone.
    core::PreferencesStore::setStorageFile(dir.filePath(QStringLiteral("prefs.json")));
    const auto key = [](const char *test, const char *title) { return std::pair{QString(test), QString(title)}; };

    QCoro::waitFor(core::MasteryStore::add(QStringLiteral("user-A"), {{key("RC-1", "Question 5"), "100"}}));
    QCoro::waitFor(core::MasteryStore::add(QStringLiteral("user-B"), {{key("RC-1", "Question 5"), "900"}}));
    // Adding merges into what is stored: question 5 moves from 100 to 300 and question 7 joins it,
    // while user-B's mark for the same question stays at 900.
    QCoro::waitFor(core::MasteryStore::add(QStringLiteral("user-A"),
                                           {{key("RC-1", "Question 5"), "300"}, {key("LC-2", "Question 7"), "400"}}));
    // Read back from the file, as after a restart.
    const auto a = QCoro::waitFor(core::MasteryStore::read(QStringLiteral("user-A")));
    EXPECT_EQ(a, (core::MasteryMarks{{key("RC-1", "Question 5"), "300"}, {key("LC-2", "Question 7"), "400"}}));
    EXPECT_EQ(QCoro::waitFor(core::MasteryStore::read(QStringLiteral("user-B"))),
              (core::MasteryMarks{{key("RC-1", "Question 5"), "900"}}));
    EXPECT_TRUE(QCoro::waitFor(core::MasteryStore::read(QStringLiteral("user-C"))).empty());
    // The marks live under their own key: the test snapshot's key is untouched.
    EXPECT_FALSE(QCoro::waitFor(core::PreferencesStore::getString(core::PrefKeys::testCache)).has_value());

    // Damaged marks read as none, and the next mark starts afresh.
    for (const char *damaged : {"not json", "[1, 2]", R"({"user-A": {"RC-1": 5}})"}) {
        // The damage is, in turn, text that is not JSON, a list in place of an object, and a
        // number where a test's titles and stamps belong.
        QCoro::waitFor(core::PreferencesStore::setString(core::MasteryStore::key, QString::fromUtf8(damaged)));
        EXPECT_TRUE(QCoro::waitFor(core::MasteryStore::read(QStringLiteral("user-A"))).empty()) << damaged;
    }
    // The store still holds the last damaged text, which has an entry for user-A; adding must
    // succeed over it and keep only the new mark.
    QCoro::waitFor(core::MasteryStore::add(QStringLiteral("user-A"), {{key("RC-1", "Question 8"), "700"}}));
    EXPECT_EQ(QCoro::waitFor(core::MasteryStore::read(QStringLiteral("user-A"))),
              (core::MasteryMarks{{key("RC-1", "Question 8"), "700"}}));
}

// The text "nil" stands for no passage or no picture. The number is also part of the audio link,
// so a test can tell whose clip it got.
core::Questions question(int number, const char *passage = "nil", const char *picture = "nil")
{
    core::Questions q;
    q.title = "Question " + std::to_string(number);
    q.questionDescription = passage;
    q.imgURL1 = picture;
    q.questionAudio = "http://media.test/q" + std::to_string(number) + ".mp3";
    q.correctChoiceIndex = 2;
    return q;
}

// The lead is the question that carries the passage or picture of the whole section; sectionIndex
// tells which rows share one.
state::MistakeNotebook::Row row(const char *testId, TestPart section, int number, int sectionIndex,
                                core::Questions lead)
{
    state::MistakeNotebook::Row row;
    row.mistake.testId = testId;
    row.mistake.section = section;
    row.mistake.title = QStringLiteral("Question %1").arg(number);
    row.mistake.number = number;
    row.mistake.attemptStamp = QStringLiteral("100");
    // Built with the "nil" defaults, so a passage or picture that turns up on a drilled question
    // must have come from the lead.
    row.question = question(number);
    row.sectionIndex = sectionIndex;
    row.sectionLead = std::move(lead);
    return row;
}

// Turns each page into a short text such as "32,33", so one comparison covers the pages, their
// order and the questions on them.
QStringList pageTitles(const state::MistakeDrill &drill)
{
    QStringList pages;
    for (const auto &page : drill.pages) {
        QStringList titles;
        for (const auto &q : page.quizDetails)
            titles << q.titleText().remove(QStringLiteral("Question "));
        pages << titles.join(QLatin1Char(','));
    }
    return pages;
}

TEST(MistakeDrill, ReadingQuestionsKeepTheirPassageAndListeningQuestionsTheirClip)
{
    // Question 31 itself is not drilled, so its memo would be lost unless the drill put it on
    // another question of the section.
    const auto passage = question(31, "Questions 31-34 refer to the memo.", "http://media.test/memo.png");
    // The first row settles that this is a reading drill. Rows 33 and 32 share a test and a
    // section, so they make one page, sorted by number. That page stands before "12", which
    // matches the order in which the rows first name their sections.
    const auto drill = state::MistakeDrill::build({
        row("RC-1", TestPart::reading, 33, 1, passage),
        row("RC-1", TestPart::reading, 12, 0, question(1, "Directions")),
        row("RC-1", TestPart::reading, 32, 1, passage),
        row("RC-2", TestPart::reading, 33, 1, passage), // same title from another test: next drill
        row("LC-1", TestPart::listening, 8, 1, question(7)), // the other section: not in this drill
    });
    EXPECT_EQ(drill.section, TestPart::reading);
    EXPECT_EQ(pageTitles(drill), (QStringList{"32,33", "12"}));
    // The passage shows above the first drilled question of its page.
    const auto &first = drill.pages.front().quizDetails.front();
    // Sorting makes 32 the first question of the page, and the lead's text and picture replace its
    // own "nil" values.
    EXPECT_EQ(first.questionDescription, "Questions 31-34 refer to the memo.");
    EXPECT_EQ(first.imgURL1, "http://media.test/memo.png");
    // Question 33 keeps its own "nil", so the memo is not shown twice on the page.
    EXPECT_EQ(drill.pages.front().quizDetails.back().imgURL1, "nil");
    // Two of the five rows are left out, the one from RC-2 and the one from listening.
    EXPECT_EQ(drill.questionCount(), 3);

    // The leads here are questions 32 and 7, yet the expected clips are those of 33 and 8: a
    // listening page plays the drilled question's own clip. The clips stand in the same order as
    // the pages.
    const auto listening = state::MistakeDrill::build({row("LC-1", TestPart::listening, 33, 9, question(32)),
                                                       row("LC-1", TestPart::listening, 8, 1, question(7))});
    EXPECT_EQ(pageTitles(listening), (QStringList{"33", "8"}));
    EXPECT_EQ(listening.pageClips, (QStringList{"http://media.test/q33.mp3", "http://media.test/q8.mp3"}));

    // Scores name a question by title alone, so two questions of the same title in one drill could
    // not be told apart.
    const Json scores = Json::parse(R"([{"title": "Question 33", "score": 1}, {"title": "Question 8", "score": 0},
                                        {"title": "Question 99", "score": 1}])");
    const auto right = listening.answeredRight(scores);
    // Question 8 was wrong, and question 99 is not in this drill although it is scored as right,
    // so only 33 remains.
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right.front().title, QStringLiteral("Question 33"));
    // The scores hold no test id, so it must come from the drill's own rows.
    EXPECT_EQ(right.front().testId, QStringLiteral("LC-1"));
}

} // namespace
