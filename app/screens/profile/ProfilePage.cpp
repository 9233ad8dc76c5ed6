#include "screens/profile/ProfilePage.h"

#include "screens/common/GetUserData.h"
#include "screens/profile/UserSummaryView.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

ProfilePage::ProfilePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProfilePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::Spacing::m, 0, 0);
    auto *title = new QLabel(QStringLiteral("Profile"), this);
    ui::Theme::apply(title, ui::TextRole::TitleMedium);
    layout->addWidget(title, 0, Qt::AlignCenter);
    // The stored user, read each time the tab is built.
    layout->addWidget(new GetUserData([](const core::UserModel &user) { return new UserSummaryView(user); }, this),
                      1);
}

} // namespace quintavel::screens
