#include "screens/profile/ProfilePage.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

ProfilePage::ProfilePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProfilePage"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Profile"), this);
    ui::Theme::apply(title, ui::TextRole::TitleMedium);
    layout->addWidget(title, 0, Qt::AlignCenter);
}

} // namespace quintavel::screens
