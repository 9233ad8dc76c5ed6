#include "ui/MenuPage.h"

#include "ui/Theme.h"
#include "ui/TopHomeBG.h"

#include <QLayout>
#include <QResizeEvent>

namespace quintavel::ui {

namespace {
constexpr int kBannerHeight = 200;
constexpr int kListTop = 96;      // the list starts under the title, over the banner
constexpr int kMaxListWidth = 760;
} // namespace

MenuPage::MenuPage(const QString &title, const QString &iconName, const QList<MenuEntry> &entries, QWidget *parent)
    : QWidget(parent)
{
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
    m_banner = new TopHomeBG(title, this);
    QStringList titles;
    QList<ScreenFactory> screens;
    for (const auto &entry : entries) {
        titles << entry.title;
        screens << entry.screen;
    }
    m_list = new HomeCollectionView(titles, iconName, Colors::primary, screens, this);
    m_list->setTopInset(Spacing::s);
}

void MenuPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    m_banner->setGeometry(0, 0, w, kBannerHeight);
    // The scroll area spans the page so its scroll bar sits at the window edge; the
    // cards keep a readable width in its middle.
    m_list->setGeometry(0, kListTop, w, qMax(0, height() - kListTop));
    const int side = qMax(Spacing::l, (w - kMaxListWidth) / 2);
    if (auto *layout = m_list->widget() ? m_list->widget()->layout() : nullptr) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(side, m.top(), side, m.bottom());
    }
}

} // namespace quintavel::ui
