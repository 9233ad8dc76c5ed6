/*
 * Sets the options list as the body of a plain screen titled "Options"; the list handles its own
 * taps.
 */
#include "screens/settings/SettingPage.h"

#include "screens/settings/SettingCollectionView.h"

namespace quintavel::screens {

SettingPage::SettingPage(QWidget *parent) : ui::PlainScreen(QStringLiteral("Options"), nullptr, parent)
{
    setObjectName(QStringLiteral("SettingPage"));
    m_list = new SettingCollectionView;
    setBody(m_list);
}

} // namespace quintavel::screens
