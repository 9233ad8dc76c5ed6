/*
 * Lays out the Profile tab by hand: a banner across the top, two buttons in its corner and the
 * profile over its lower part. There is no layout object, so resizeEvent alone gives the children
 * their places, and a child added here needs its geometry set there as well.
 */
#include "screens/profile/ProfilePage.h"

#include "screens/common/GetUserData.h"
#include "screens/profile/ProfileCollectionView.h"
#include "screens/settings/SettingPage.h"
#include "ui/IconButton.h"
#include "ui/Navigator.h"
#include "ui/ShortcutsSheet.h"
#include "ui/Theme.h"
#include "ui/TopHomeBG.h"

namespace quintavel::screens {

namespace {
// The banner ends at 200 and the profile starts at 96, so they overlap by 104 pixels.
constexpr int kBannerHeight = 200;
constexpr int kProfileTop = 96; // the profile lies over the banner's lower part
constexpr int kMaxProfileWidth = 760;
} // namespace

ProfilePage::ProfilePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProfilePage"));
    setProperty("surface", "background");
    setAttribute(Qt::WA_StyledBackground);
    m_banner = new ui::TopHomeBG(QStringLiteral("Profile"), this);
    // The profile is read each time the tab is built, so a sign-in made meanwhile shows.
    m_profile = new GetUserData([](const core::UserModel &user) { return new ProfileCollectionView(user); }, this);
    m_cog = new ui::IconButton(QStringLiteral("cog"), QStringLiteral("Options"), QStringLiteral("settingsButton"),
                               this, ui::Colors::onPrimary, 28);
    connect(m_cog, &ui::IconButton::clicked, this, [this] {
        if (auto *navigator = ui::Navigator::of(this))
            navigator->push(new SettingPage);
    });
    // Beside the options, not among them: the options page keeps its fixed list.
    m_shortcuts = new ui::IconButton(QStringLiteral("help-circle"), QStringLiteral("keyboard shortcuts"),
                                     QStringLiteral("shortcutsButton"), this, ui::Colors::onPrimary, 28);
    connect(m_shortcuts, &ui::IconButton::clicked, this, [this] { ui::ShortcutsSheet::openAll(this); });
    // The children are created in another order, so the focus order is set to follow the screen:
    // shortcuts, options, then the profile.
    setTabOrder(m_shortcuts, m_cog);
    setTabOrder(m_cog, m_profile);
}

void ProfilePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    m_banner->setGeometry(0, 0, w, kBannerHeight);
    const QSize cog = m_cog->sizeHint();
    m_cog->setGeometry(w - cog.width() - ui::Spacing::m, ui::Spacing::m, cog.width(), cog.height());
    m_cog->raise();
    const QSize help = m_shortcuts->sizeHint();
    // Placed from the cog's left edge, so the cog's geometry must be set first.
    m_shortcuts->setGeometry(m_cog->x() - help.width() - ui::Spacing::s, ui::Spacing::m, help.width(), help.height());
    m_shortcuts->raise();
    // The profile keeps a margin on both sides until it reaches 760, and is then centred: at that
    // cap, a page 1000 wide puts it at x = 120. The height stops at 0 on a page shorter than 96.
    const int profileWidth = qMin(w - 2 * ui::Spacing::l, kMaxProfileWidth);
    m_profile->setGeometry((w - profileWidth) / 2, kProfileTop, profileWidth, qMax(0, height() - kProfileTop));
}

} // namespace quintavel::screens
