/*
 * Returns a bare page titled "Test", without a parent, so the caller owns it.
 */
#include "screens/test/TestPageLauncher.h"

#include "ui/PlainScreen.h"

namespace quintavel::screens {

QWidget *makeTestSectionPage()
{
    return new ui::PlainScreen(QStringLiteral("Test"));
}

} // namespace quintavel::screens
