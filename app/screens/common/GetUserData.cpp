/*
 * Connects an asynchronous read of the user to a view that the caller supplies. The constructor
 * starts the read and hands the task to a FutureView together with a function that turns the
 * loaded user into a widget. That function either calls the caller's builder or makes a short
 * notice.
 */
#include "screens/common/GetUserData.h"

#include "ui/FutureView.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

GetUserData::GetUserData(ProfileBuilder profileView, QWidget *parent)
    : GetUserData(std::move(profileView), &core::UserModel::loadFromPreferences, parent)
{
}

GetUserData::GetUserData(ProfileBuilder profileView, UserLoader load, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("getUserData"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new ui::FutureView(this);
    layout->addWidget(m_view);
    // The builder is moved into the callback because it is needed when the read ends, after the
    // constructor's parameter is gone. The read starts here, once per widget; showing the widget
    // again does not repeat it.
    m_view->watch(load(), [build = std::move(profileView)](core::UserModel user) -> QWidget * {
        // The profile shows all three fields; a partial user cannot be shown.
        if (user.userId && user.userName && user.userImage)
            return build(user);
        auto *none = new QLabel(QStringLiteral("No user data found"));
        none->setObjectName(QStringLiteral("noUserData"));
        none->setAlignment(Qt::AlignCenter);
        return ui::Theme::apply(none, ui::TextRole::BodyMedium);
    });
}

} // namespace quintavel::screens
