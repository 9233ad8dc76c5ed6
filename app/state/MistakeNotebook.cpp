/*
 * Reduces a learner's records to open mistakes and joins each one with its question from the
 * fetched test. load() clears the state, reads records, catalogues and marks, then runs
 * fetchTest() for the tests the catalogue lists. rows() builds the join on demand from what has
 * arrived so far, and markMastered() changes only the marks it filters by. m_showing numbers the
 * loads: a coroutine that resumes under an older number stops before it touches the state.
 */
#include "state/MistakeNotebook.h"

#include "core/MasteryStore.h"
#include "core/PreferencesStore.h"
#include "core/TestLink.h"
#include "services/test/GetListeningTest.h"
#include "services/test/GetReadingTest.h"
#include "services/test/TestTitle.h"
#include "state/Providers.h"
#include "state/RecordAnswerProvider.h"

#include <QPointer>
#include <algorithm>
#include <set>

namespace quintavel::state {

namespace {

// The test id is taken from the entry's details link, which is read differently for each section.
QString testIdOf(core::TestPart section, const core::ActualTestTitleDataModel &entry)
{
    const QString link = entry.detailsLink.value_or(QString());
    return section == core::TestPart::listening ? core::TestLink::listeningTestId(link)
                                                : core::TestLink::readingTestId(link);
}

// Returns a copy of the first match, because the catalogue is a local of load() and ends with it.
std::optional<core::ActualTestTitleDataModel> entryFor(const QString &testId, core::TestPart section,
                                                       const std::vector<core::ActualTestTitleDataModel> &catalogue)
{
    for (const auto &entry : catalogue) {
        if (testIdOf(section, entry) == testId)
            return entry;
    }
    return std::nullopt;
}

} // namespace

QString MistakeNotebook::Test::name() const
{
    // Blank text is passed over like a missing one: a display title of two spaces and a title
    // "Test 4" give "Test 4".
    if (entry) {
        for (const auto &text : {entry->displayTitle, entry->title}) {
            if (text && !text->trimmed().isEmpty())
                return *text;
        }
    }
    return testId;
}

int MistakeNotebook::waitingTests() const
{
    return int(std::count_if(m_tests.begin(), m_tests.end(),
                             [](const Test &test) { return test.arrival == Arrival::waiting; }));
}

const MistakeNotebook::Test *MistakeNotebook::test(const QString &testId) const
{
    for (const auto &test : m_tests) {
        if (test.testId == testId)
            return &test;
    }
    return nullptr;
}

QCoro::Task<void> MistakeNotebook::load()
{
    // The guarded pointer turns null if the notebook is destroyed during a wait; the number shows
    // whether a newer load() has taken over. Both are needed, since either can happen while this
    // one is suspended.
    QPointer<MistakeNotebook> self(this);
    const quint64 showing = ++m_showing;
    m_recordsRead = false;
    m_mistakes.clear();
    m_marks.clear();
    m_tests.clear();
    m_questions.clear();
    m_sectionLeads.clear();
    emit changed();

    // The two record lists and the two catalogues are asked for at once.
    auto &records = Providers::get<RecordAnswerProvider>();
    auto listeningRecords = records.getQuizAnswerFromCloud(QStringLiteral("Listening"));
    auto readingRecords = records.getQuizAnswerFromCloud(QStringLiteral("Reading"));
    auto listeningCatalogue = services::TestTitle::getTestTitle(QStringLiteral("Listening"));
    auto readingCatalogue = services::TestTitle::getTestTitle(QStringLiteral("Reading"));
    // QCoro tasks run from the moment they are called, so awaiting them one after another costs no
    // extra time. Results stay in locals until the check below, so an outdated load writes
    // nothing.
    const auto userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    const auto listening = co_await std::move(listeningRecords);
    const auto reading = co_await std::move(readingRecords);
    const auto listeningTests = co_await std::move(listeningCatalogue);
    const auto readingTests = co_await std::move(readingCatalogue);
    const auto marks = co_await core::MasteryStore::read(userId.value_or(QString()));
    if (!self || showing != m_showing)
        co_return;

    m_userId = userId.value_or(QString());
    m_marks = marks;
    for (const auto &[section, list] : {std::pair{core::TestPart::listening, &listening},
                                        std::pair{core::TestPart::reading, &reading}}) {
        for (const auto &record : *list) {
            // Marked mistakes are kept in the list too: open() filters them out later, and
            // masteredCount() needs them.
            auto mistakes = core::MistakeRules::latestWrong(record.id, section, record.data.timestamp);
            std::move(mistakes.begin(), mistakes.end(), std::back_inserter(m_mistakes));
        }
    }

    // Only the tests with an open mistake are fetched, in the order their rows show.
    std::set<QString> seen;
    for (const auto &mistake : core::MistakeRules::open(m_mistakes, m_marks)) {
        if (!seen.insert(mistake.testId).second)
            continue;
        Test test;
        test.testId = mistake.testId;
        test.section = mistake.section;
        test.entry = entryFor(mistake.testId, mistake.section,
                              mistake.section == core::TestPart::listening ? listeningTests : readingTests);
        // Without a catalogue entry there is no link to fetch from, so the test counts as failed
        // at once and waitingTests() leaves it out.
        test.arrival = test.entry ? Arrival::waiting : Arrival::failed;
        m_tests.push_back(std::move(test));
    }
    // Set before the signal, so that a listener can tell a learner without mistakes from records
    // still being read.
    m_recordsRead = true;
    emit changed();

    // Every test at once: the showing waits for the slowest, not for the sum.
    std::vector<QCoro::Task<void>> fetches;
    // The index stays good for the whole fetch: m_tests is only refilled by another load(), which
    // also changes m_showing.
    for (std::size_t i = 0; i < m_tests.size(); ++i) {
        if (m_tests[i].arrival == Arrival::waiting)
            fetches.push_back(fetchTest(i, showing));
    }
    // This loop touches no member, so it can run to its end even if the notebook is gone by then.
    for (auto &fetch : fetches)
        co_await std::move(fetch);
}

QCoro::Task<void> MistakeNotebook::fetchTest(std::size_t index, quint64 showing)
{
    QPointer<MistakeNotebook> self(this);
    // A copy, because load() may clear m_tests during the wait. The entry is present, since only
    // waiting tests are fetched and those have one.
    const Test test = m_tests[index];
    const QString link = test.entry->detailsLink.value_or(QString());
    std::vector<Section> sections;
    if (test.section == core::TestPart::listening)
        sections = co_await services::GetListeningTest::getListeningTest(link);
    else
        sections = co_await services::GetReadingTest::getReadingTest(link);
    // Must come before any use of `index`, which may point past the end of a list refilled by a
    // newer load().
    if (!self || showing != m_showing)
        co_return;
    // The services answer every failure with no sections.
    if (sections.empty()) {
        m_tests[index].arrival = Arrival::failed;
        emit changed();
        co_return;
    }
    auto &placed = m_questions[test.testId];
    auto &leads = m_sectionLeads[test.testId];
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto &questions = sections[s].quizDetails;
        // A section without questions still gets a blank lead, so that a lead's position equals
        // its section index. With sections of 3, 0 and 2 questions, the last one's lead is at 2.
        leads.push_back(questions.empty() ? core::Questions{} : questions.front());
        for (const auto &question : questions)
            placed.emplace(question.titleText(), Placed{question, int(s)});
    }
    // Marked as arrived only after both maps are filled; rows() relies on this when it reads them
    // with at().
    m_tests[index].arrival = Arrival::arrived;
    emit changed();
}

std::vector<MistakeNotebook::Row> MistakeNotebook::rows() const
{
    std::vector<Row> rows;
    for (const auto &mistake : core::MistakeRules::open(m_mistakes, m_marks)) {
        const Test *owner = test(mistake.testId);
        if (!owner || owner->arrival != Arrival::arrived)
            continue;
        const auto &questions = m_questions.at(mistake.testId);
        const auto found = questions.find(mistake.title);
        if (found == questions.end())
            continue; // the test no longer holds this question
        Row row;
        row.mistake = mistake;
        row.testName = owner->name();
        row.question = found->second.question;
        row.sectionIndex = found->second.sectionIndex;
        row.sectionLead = m_sectionLeads.at(mistake.testId).at(std::size_t(row.sectionIndex));
        rows.push_back(std::move(row));
    }
    return rows;
}

QCoro::Task<void> MistakeNotebook::markMastered(std::vector<core::Mistake> drilledRight)
{
    // A mark is keyed by test id and title and holds the stamp of the attempt that was drilled.
    core::MasteryMarks added;
    for (const auto &mistake : drilledRight)
        added[{mistake.testId, mistake.title}] = mistake.attemptStamp;
    if (added.empty())
        co_return;
    // The marks change in memory first, so the rows leave the screen without waiting for the
    // store. `added` is moved away only after this loop has used it.
    for (const auto &[question, stamp] : added)
        m_marks[question] = stamp;
    emit changed();
    // m_userId is the learner load() read, so the marks go to the one whose mistakes are shown.
    // Nothing of the notebook is used after this wait.
    co_await core::MasteryStore::add(m_userId, std::move(added));
}

} // namespace quintavel::state
