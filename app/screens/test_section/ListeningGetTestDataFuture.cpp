/*
 * Hands the request for one test's questions to the base view's watch, together with the function
 * that moves the loaded sections into a new TestPageView; a test without a details link is
 * requested with an empty string.
 */
#include "screens/test_section/ListeningGetTestDataFuture.h"

#include "screens/test_section/TestPageView.h"
#include "services/test/GetListeningTest.h"

namespace quintavel::screens {

ListeningGetTestDataFuture::ListeningGetTestDataFuture(const core::ActualTestTitleDataModel &test, QWidget *parent)
    : ui::FutureView(parent)
{
    setObjectName(QStringLiteral("listeningTestLoader"));
    watch(services::GetListeningTest::getListeningTest(test.detailsLink.value_or(QString())),
          [](std::vector<TestPageView::Section> sections) -> QWidget * { return new TestPageView(std::move(sections)); });
}

} // namespace quintavel::screens
