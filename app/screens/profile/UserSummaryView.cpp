/*
 * Builds a small column widget from a user model in its constructor: a round picture and, under
 * it, the user's name. The model is read once here and not kept, so a changed user needs a new
 * view.
 */
#include "screens/profile/UserSummaryView.h"

#include "ui/NetworkImage.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

UserSummaryView::UserSummaryView(const core::UserModel &user, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("userSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::l, ui::Spacing::m, ui::Spacing::l);
    column->setSpacing(ui::Spacing::m);

    // A plain circle stays behind the picture: it shows while the picture loads and
    // when it cannot be loaded.
    auto *circle = new QWidget(this);
    circle->setObjectName(QStringLiteral("profilePictureCircle"));
    circle->setAttribute(Qt::WA_StyledBackground);
    circle->setFixedSize(kPictureSize, kPictureSize);
    // The radius is half the side, 120 / 2 = 60 px, which turns the square into a circle. The id
    // selector keeps the rule from styling the picture inside.
    circle->setStyleSheet(QStringLiteral("#profilePictureCircle { background: %1; border-radius: %2px; }")
                              .arg(ui::Colors::primaryLight.name())
                              .arg(kPictureSize / 2));
    auto *circleLayout = new QVBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    // A user without an image gives an empty URL here, and one without a name gives an empty label
    // below.
    auto *picture = new ui::NetworkImage(QUrl(user.userImage.value_or(QString())), QString(), circle);
    picture->setObjectName(QStringLiteral("profilePicture"));
    picture->setAccessibleName(QStringLiteral("profile picture"));
    picture->setCircular(true);
    picture->setCover(true);
    circleLayout->addWidget(picture);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    auto *name = ui::Theme::apply(new QLabel(user.userName.value_or(QString()), this), ui::TextRole::BodyLarge);
    name->setObjectName(QStringLiteral("profileName"));
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    column->addWidget(name);
    // Takes up the spare height, so picture and name stay at the top.
    column->addStretch(1);
}

} // namespace quintavel::screens
