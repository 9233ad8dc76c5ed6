/*
 * Stacks a top bar over the question pages on a widget the caller supplies. The test state's part
 * chooses the bar, so it must be set before fill runs. Both new widgets become children of the
 * page; the returned pointers only let the caller reach them.
 */
#include "screens/test_section/QuizPageFrame.h"

#include "screens/test_section/ListeningTopBar.h"
#include "screens/test_section/ReadingTopBar.h"
#include "screens/test_section/TestPageView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/Theme.h"

#include <QVBoxLayout>

namespace quintavel::screens {

QStringList QuizPageFrame::audioLinksFor(const core::Json &address)
{
    const QString text = core::json_fields::textOrEmpty(address).trimmed();
    if (text.isEmpty() || text == QLatin1String("nil"))
        return {};
    return {text};
}

void QuizPageFrame::paintBackground(QWidget *page)
{
    page->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the colour off the page's children. The name is read once here, so
    // renaming the page after this call would leave the rule matching nothing.
    page->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(page->objectName(), ui::Colors::background.name()));
}

QuizPageFrame::Built QuizPageFrame::fill(QWidget *page, std::vector<Section> sections, int countdownSeconds,
                                         const QStringList &audioLinks)
{
    paintBackground(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Built built;
    if (state::testState().testPart == core::TestPart::reading)
        built.topBar = new ReadingTopBar(countdownSeconds, page);
    else
        built.topBar = new ListeningTopBar(audioLinks, page);
    built.pages = new TestPageView(std::move(sections), page);
    column->addWidget(built.topBar);
    column->addWidget(built.pages, 1);
    return built;
}

} // namespace quintavel::screens
