/*
 * Runs a set of mistakes as a quiz on the shared test state. The constructor resets that state for
 * the drill before it builds the question pages into itself, so the pages start on a new attempt.
 * It then listens to every state change and, at the first one that shows this attempt just
 * finished, hands the right answers to the notebook.
 */
#include "screens/mistakes/MistakeDrillPage.h"

#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/QuizPageFrame.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

namespace {
using state::testState;
} // namespace

MistakeDrillPage::MistakeDrillPage(state::MistakeNotebook *notebook, state::MistakeDrill drill, QWidget *parent)
    : QWidget(parent), m_notebook(notebook), m_drill(std::move(drill))
{
    setObjectName(QStringLiteral("MistakeDrillPage"));
    setAccessibleName(QStringLiteral("ฝึกข้อที่ผิด"));
    prepareTestState();
    // The time is 40 seconds a question, so 12 questions give 480. Only the first page's clip goes
    // in here; a Listening bar gets the full list below.
    const auto built = QuizPageFrame::fill(this, m_drill.pages, secondsPerReadingQuestion * m_drill.questionCount(),
                                           m_drill.pageClips.mid(0, 1));
    m_topBar = built.topBar;
    if (auto *listening = qobject_cast<ListeningTopBar *>(m_topBar))
        listening->followPageClips(m_drill.pageClips);
    connect(&testState(), &state::TestAndQuizProvider::changed, this, &MistakeDrillPage::markWhenSubmitted);
}

void MistakeDrillPage::prepareTestState()
{
    auto &state = testState();
    state.actionType = core::ActionType::mistakeDrill;
    state.testPart = m_drill.section;
    state.selectedPart = m_drill.section == core::TestPart::listening ? QStringLiteral("Listening")
                                                                      : QStringLiteral("Reading");
    state.startNewAttempt();
    state.isResume = false;
    // A favourite saved from an answer sheet is named after a test: the drill's first.
    state.currentTest.clear();
    // The pointer turns null if the notebook is destroyed, and currentTest then stays empty.
    if (m_notebook) {
        if (const auto *test = m_notebook->test(m_drill.firstTestId); test && test->entry)
            state.currentTest.push_back(*test->entry);
    }
}

void MistakeDrillPage::markWhenSubmitted()
{
    const auto &state = testState();
    if (m_marked || state.actionType != core::ActionType::mistakeDrill
        || state.testStatus != core::TestStatus::justFinished)
        return;
    // Set before the notebook is called, so a state change raised during the marking cannot mark
    // twice.
    m_marked = true;
    if (m_notebook)
        m_notebook->markMastered(m_drill.answeredRight(state.userScores));
}

} // namespace quintavel::screens
