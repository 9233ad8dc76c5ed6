/*
 * Shows one section at a time in a pager and keeps it in step with the page cursor in the shared
 * test state. Buttons and keys move the cursor, whose signal moves the pager; a swipe moves the
 * pager first and the cursor follows. Pages are built by index through a callback, so m_sections
 * must keep its order and size while the pager lives.
 */
#include "screens/test_section/TestPageView.h"

#include "screens/test_section/PassagePictureControls.h"
#include "screens/test_section/QuestionView.h"
#include "screens/test_section/TestListView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/KeyActions.h"
#include "ui/PageArrows.h"
#include "ui/PageView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {
using state::testState;
} // namespace

TestPageView::TestPageView(std::vector<Section> sections, QWidget *parent)
    : QWidget(parent), m_sections(std::move(sections)), m_pager(new ui::PageView(this))
{
    setObjectName(QStringLiteral("testPageView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);

    auto &cursor = testState().pageController;
    // The reset comes before the connection below, so this view does not react to it; the pager is
    // given page 0 directly.
    cursor.moveTo(0); // a newly opened test starts on its first page
    m_pager->setPages(pageCount(), [this](int index) { return buildPage(index); }, 0);

    connect(&cursor, &state::PageCursor::pageChanged, this, [this](int page, bool animate) {
        // This comparison ends the loop between the two connections. A swipe to page 2 sets the
        // cursor to 2, whose signal finds the pager already there and stops.
        if (page != m_pager->currentIndex())
            m_pager->setCurrentIndex(page, animate);
    });
    // A drag or swipe moves the pager itself; the shared cursor follows it.
    connect(m_pager, &ui::PageView::currentChanged, this, [](int page) { testState().pageController.moveTo(page); });

    // The window's keys, so the arrows page whatever part of the page has the focus.
    ui::KeyActions::bind(this, QStringLiteral("test.previousPage"), [this] { showPreviousPage(); });
    ui::KeyActions::bind(this, QStringLiteral("test.nextPage"), [this] { showNextPage(); });
}

// A title that is not text goes in as an empty string, so the list keeps one entry for each
// question.
QStringList TestPageView::questionTitles() const
{
    QStringList titles;
    for (const auto &section : m_sections) {
        for (const auto &question : section.quizDetails)
            titles << QuestionView::text(question.title);
    }
    return titles;
}

void TestPageView::showPreviousPage()
{
    if (m_pager->currentIndex() > 0)
        testState().pageController.moveTo(m_pager->currentIndex() - 1, true);
}

void TestPageView::showNextPage()
{
    // With 3 pages the last index is 2, and 2 < 2 fails, so the last page does not wrap round to
    // the first.
    if (m_pager->currentIndex() < pageCount() - 1)
        testState().pageController.moveTo(m_pager->currentIndex() + 1, true);
}

QWidget *TestPageView::buildPage(int index)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("testPage%1").arg(index));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both widgets share one grid cell. The list is created first because Qt stacks later siblings
    // above earlier ones, which keeps the controls on top and within reach of the mouse.
    grid->addWidget(new TestListView(m_sections[size_t(index)].quizDetails, page), 0, 0);
    grid->addWidget(buildControls(index, page), 0, 0, Qt::AlignBottom | Qt::AlignRight);
    return page;
}

QWidget *TestPageView::buildControls(int index, QWidget *parent)
{
    const auto &questions = m_sections[size_t(index)].quizDetails;
    const bool reading = testState().testPart == core::TestPart::reading;
    // The first question decides for the whole page. The test for an empty section must come
    // before front(), which is undefined on an empty vector; such a page gets the plain arrows.
    if (reading && !questions.empty() && QuestionView::text(questions.front().imgURL1) != QStringLiteral("nil")) {
        auto *controls = new PassagePictureControls(questions.front(), index, pageCount(), parent);
        connect(controls, &PassagePictureControls::previousRequested, this, &TestPageView::showPreviousPage);
        connect(controls, &PassagePictureControls::nextRequested, this, &TestPageView::showNextPage);
        return controls;
    }
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("pageControls"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 10, 10);
    auto *arrows = new ui::PageArrows(index, pageCount(), row);
    connect(arrows, &ui::PageArrows::previousRequested, this, &TestPageView::showPreviousPage);
    connect(arrows, &ui::PageArrows::nextRequested, this, &TestPageView::showNextPage);
    layout->addWidget(arrows);
    return row;
}

} // namespace quintavel::screens
