/*
 * Sets up the page of a whole section from the test state: it works out the Reading start time,
 * writes the expected time, then pairs the section's top bar with the loader of the same test. The
 * part, the current test and any resume data must be in the state before construction, since the
 * constructor reads them once.
 */
#include "screens/test_section/TestSectionPage.h"

#include "core/DebugLog.h"
#include "core/TimeText.h"
#include "screens/test_section/ListeningGetTestDataFuture.h"
#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingGetTestDataFuture.h"
#include "screens/test_section/ReadingTopBar.h"
#include "state/FullExam.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"

#include <QVBoxLayout>
#include <chrono>

namespace quintavel::screens {

namespace {
using state::testState;
} // namespace

int TestSectionPage::readingStartSecondsFromState()
{
    const auto &state = testState();
    const auto &cached = state.cachedTest;
    // A saved record opened for its answers is no attempt: its clock is the neutral one,
    // whatever test was resumed earlier in the run.
    if (state.testStatus == core::TestStatus::onlySeeAnswer)
        return readingSeconds;
    // Saved time counts only for a resumed Reading test with both a title and a time; this check
    // also makes the dereferences of timeRemain below valid.
    if (!state.isResume || state.testPart != core::TestPart::reading || cached.title.value_or(QString()).isEmpty()
        || cached.timeRemain.value_or(QString()).isEmpty())
        return readingSeconds;
    bool ok = false;
    const int seconds = cached.timeRemain->trimmed().toInt(&ok);
    // A saved "1200" gives 1200 and "0" stays 0, while "12:30" fails to parse and "-5" is
    // negative, so both fall back to 4500.
    if (!ok || seconds < 0) {
        core::debugLog(QStringLiteral("error the saved time left is not a number of seconds: %1").arg(*cached.timeRemain));
        return readingSeconds;
    }
    return seconds;
}

TestSectionPage::TestSectionPage(TestRules rules, QWidget *parent)
    : QWidget(parent), m_readingStartSeconds(readingStartSecondsFromState())
{
    setObjectName(QStringLiteral("testSectionPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#testSectionPage { background: %1; }").arg(ui::Colors::background.name()));

    // This comes before the bar is made, whose constructor can already start the clock under exam
    // rules.
    if (rules == TestRules::exam)
        state::fullExam().attach(this);
    auto &state = testState();
    // The full limit is used here rather than the start seconds, so a resumed test has the same
    // expected time as a new one.
    state.expectedTime = core::timeDurationToString(std::chrono::seconds(readingSeconds));
    // With no current test a default model stands in, and the page is still built.
    const core::ActualTestTitleDataModel test =
        state.currentTest.empty() ? core::ActualTestTitleDataModel{} : state.currentTest.front();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (state.testPart == core::TestPart::reading) {
        m_topBar = new ReadingTopBar(m_readingStartSeconds, this, rules);
        m_content = new ReadingGetTestDataFuture(test, this);
    } else {
        m_topBar = new ListeningTopBar({test.soundLink.value_or(QString())}, this, rules);
        m_content = new ListeningGetTestDataFuture(test, this);
    }
    column->addWidget(m_topBar);
    column->addWidget(m_content, 1);
}

} // namespace quintavel::screens
