/*
 * Shows the open quizzes of one part and decides when to read them again. Changes of the shared
 * test state mark the list stale; a visible list then reads once from the event loop, a hidden one
 * when it is next shown. The part is selected again before each read, because that state is shared
 * with other screens.
 */
#include "screens/quiz/QuizTitleList.h"

#include "screens/quiz/FinishQuizScreen.h"
#include "screens/quiz/QuizParts.h"
#include "screens/quiz/QuizTitleCollectionView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/FutureView.h"
#include "ui/IconButton.h"
#include "ui/Navigator.h"
#include "ui/TopBar.h"

#include <QTimer>

namespace quintavel::screens {

namespace {
using state::testState;
} // namespace

QuizTitleList::QuizTitleList(const QString &label, QWidget *parent)
    : ui::PlainScreen(label, nullptr, parent), m_label(label), m_list(new ui::FutureView)
{
    setObjectName("QuizTitleList");
    topBar()->setCloseIcon("close-circle");
    auto *flag = new ui::IconButton(QStringLiteral("flag"), QStringLiteral("finished quizzes"),
                                    QStringLiteral("finishedQuizzes"));
    topBar()->addAction(flag);
    connect(flag, &QToolButton::clicked, this, &QuizTitleList::openFinished);
    m_list->setObjectName("quizTitleLoader");
    setBody(m_list);
    selectPart();
    connect(&testState(), &state::TestAndQuizProvider::changed, this, &QuizTitleList::stateChanged);
}

void QuizTitleList::showEvent(QShowEvent *event)
{
    // Other screens (another part, a test) change the part; coming back selects it again.
    selectPart();
    ui::PlainScreen::showEvent(event);
    // The flag starts out true, so the first show does the first read; a later show without a
    // change keeps the cards.
    if (m_stale)
        load();
}

void QuizTitleList::selectPart()
{
    auto &test = testState();
    test.quizPart = m_label;
    // A label outside the seven parts leaves the section as it was.
    if (const auto section = QuizParts::sectionOf(m_label))
        test.testPart = *section;
}

void QuizTitleList::stateChanged()
{
    // A quiz page above this list notifies on every tick of its recording: the list is
    // read once it shows again, not for each notification.
    m_stale = true;
    if (!isVisible() || m_loadQueued)
        return;
    m_loadQueued = true;
    // A zero timer runs after the current handlers return, so three changes in a row lead to one
    // read. With this list as context, the call is dropped if the list is deleted first.
    QTimer::singleShot(0, this, [this] {
        m_loadQueued = false;
        // Checked again, as the list may have been hidden, or already read by a show event, since
        // the timer was set.
        if (isVisible() && m_stale)
            load();
    });
}

void QuizTitleList::load()
{
    // Cleared before the read starts, so a change that arrives during it marks the list stale
    // again.
    m_stale = false;
    selectPart();
    m_list->watch(testState().getQuizData(), [](std::vector<core::TitlePageDataModel> titles) -> QWidget * {
        // The state's titles are looked at when the result arrives, which tells "all done" from
        // "no quizzes offered".
        return new QuizTitleCollectionView(std::move(titles), !testState().quizTitles.empty());
    });
}

void QuizTitleList::openFinished()
{
    if (auto *navigator = ui::Navigator::of(this))
        navigator->push(new FinishQuizScreen);
}

} // namespace quintavel::screens
