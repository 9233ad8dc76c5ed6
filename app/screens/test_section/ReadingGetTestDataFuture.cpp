/*
 * Asks for a Reading test's sections as soon as it is constructed, a missing details link going
 * out as an empty string, and gives the base view the function that moves the loaded sections into
 * a TestPageView.
 */
#include "screens/test_section/ReadingGetTestDataFuture.h"

#include "screens/test_section/TestPageView.h"
#include "services/test/GetReadingTest.h"

namespace quintavel::screens {

ReadingGetTestDataFuture::ReadingGetTestDataFuture(const core::ActualTestTitleDataModel &test, QWidget *parent)
    : ui::FutureView(parent)
{
    setObjectName(QStringLiteral("readingTestLoader"));
    watch(services::GetReadingTest::getReadingTest(test.detailsLink.value_or(QString())),
          [](std::vector<TestPageView::Section> sections) -> QWidget * { return new TestPageView(std::move(sections)); });
}

} // namespace quintavel::screens
