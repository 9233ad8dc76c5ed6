/*
 * A plain screen with an empty title whose body is the TestDetailSection built for the entry.
 */
#include "screens/test/TestTitleDetail.h"

#include "screens/test/TestDetailSection.h"

namespace quintavel::screens {

TestTitleDetail::TestTitleDetail(const core::ActualTestTitleDataModel &entry, QWidget *parent)
    : ui::PlainScreen(QString(), new TestDetailSection(entry), parent)
{
    setObjectName("TestTitleDetail");
}

} // namespace quintavel::screens
