/*
 * Hands a new tab bar page to the navigator found for the context, and does nothing when there is
 * none.
 */
#include "screens/common/HomeNavigation.h"

#include "screens/tab_bar/TabBarPage.h"
#include "ui/Navigator.h"

namespace quintavel::screens {

void replaceStackWithHome(QWidget *context)
{
    if (auto *navigator = ui::Navigator::of(context))
        navigator->replaceAll(new TabBarPage);
}

} // namespace quintavel::screens
