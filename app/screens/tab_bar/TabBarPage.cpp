#include "screens/tab_bar/TabBarPage.h"

#include "screens/analytics/AnalyticPage.h"
#include "screens/common/GetUserId.h"
#include "screens/home/HomePage.h"
#include "screens/learn/LearnPage.h"
#include "screens/profile/ProfilePage.h"
#include "ui/BottomNavBar.h"
#include "ui/TabStops.h"

#include <QApplication>
#include <QVBoxLayout>

namespace quintavel::screens {

TabBarPage::TabBarPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabBarPage"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("tabPageArea"));
    auto *areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area, 1);

    m_bar = new ui::BottomNavBar({{QStringLiteral("Home"), QStringLiteral("home"), QStringLiteral("tabHome")},
                                  {QStringLiteral("Learn"), QStringLiteral("school"), QStringLiteral("tabLearn")},
                                  {QStringLiteral("Analytics"), QStringLiteral("insert-chart"),
                                   QStringLiteral("tabAnalytics")},
                                  {QStringLiteral("Profile"), QStringLiteral("face-man-profile"),
                                   QStringLiteral("tabProfile")}},
                                 this);
    layout->addWidget(m_bar);
    connect(m_bar, &ui::BottomNavBar::tapped, this, &TabBarPage::selectTab);
    selectTab(Home);
}

QWidget *TabBarPage::createPage(int index)
{
    switch (index) {
    case Home: return new HomePage;
    case Learn: return new LearnPage;
    // Both need a signed-in learner: without one the not-signed-in screen stands in.
    case Analytics: return new GetUserId([] { return new AnalyticPage; });
    case Profile: return new GetUserId([] { return new ProfilePage; });
    }
    return nullptr;
}

void TabBarPage::selectTab(int index)
{
    if (index == m_selected || index < Home || index > Profile)
        return;
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    m_selected = index;
    m_page = createPage(index);
    m_page->setParent(m_area);
    m_area->layout()->addWidget(m_page);
    m_page->show();
    placeBarLastInFocusChain();
    m_bar->setSelected(index);
    emit tabChanged(index);
}

// The bar was built before the page, so the focus chain has it first. A widget put back
// into a window joins the end of its chain: taking the bar out and back puts the tabs
// after the page, so Tab from outside meets the content first. (Qt 6.4's setTabOrder
// leaves a chain's last widget in place, so reordering in place does not do it.)
void TabBarPage::placeBarLastInFocusChain()
{
    m_bar->setParent(nullptr);
    m_bar->setParent(this);
    layout()->addWidget(m_bar);
    m_bar->show();
}

// Content first, then the tabs, and round again, also for content that a page builds
// later (a signed-in page after its check) and that the focus chain puts last.
bool TabBarPage::focusNextPrevChild(bool next)
{
    QList<QWidget *> order = ui::tabStops(m_page);
    order += ui::tabStops(m_bar);
    const int at = order.indexOf(QApplication::focusWidget());
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    QWidget *target = order.at((at + (next ? 1 : order.size() - 1)) % order.size());
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace quintavel::screens
