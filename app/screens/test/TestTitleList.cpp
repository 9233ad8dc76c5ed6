/*
 * Shows the catalogue of one section and keeps the shared test state on that section. The
 * selection is made at construction, before the body is created, and repeated each time the screen
 * is shown.
 */
#include "screens/test/TestTitleList.h"

#include "screens/test/GetTestTitle.h"
#include "state/TestAndQuizProvider.h"

namespace quintavel::screens {

TestTitleList::TestTitleList(const QString &section, QWidget *parent)
    : ui::PlainScreen(section + QStringLiteral(" Test"), nullptr, parent), m_section(section)
{
    setObjectName("TestTitleList");
    selectSection();
    setBody(new GetTestTitle(section));
}

void TestTitleList::showEvent(QShowEvent *event)
{
    // Other screens (quizzes, favourites) change the section; coming back selects it again.
    selectSection();
    ui::PlainScreen::showEvent(event);
}

// Sets the part and its text together so the two agree. A section text other than these two leaves
// the state as it was.
void TestTitleList::selectSection()
{
    auto &test = state::testState();
    if (m_section == QLatin1String("Reading")) {
        test.testPart = core::TestPart::reading;
        test.selectedPart = QStringLiteral("Reading");
    } else if (m_section == QLatin1String("Listening")) {
        test.testPart = core::TestPart::listening;
        test.selectedPart = QStringLiteral("Listening");
    }
}

} // namespace quintavel::screens
