#pragma once

#include "core/UserModel.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

namespace quintavel::ui { class FutureView; }

namespace quintavel::screens {

// The profile's loader: reads the stored user and shows the profile view for it, a
// spinner while reading, "Error: ..." if reading fails, and "No user data found" when
// the store holds no complete user (id, name and picture address). The profile view is
// the caller's, so the page that shows a user decides how.
class GetUserData : public QWidget {
    Q_OBJECT
public:
    using ProfileBuilder = std::function<QWidget *(const core::UserModel &user)>;
    using UserLoader = std::function<QCoro::Task<core::UserModel>()>;

    // Reads the user from the preferences store.
    explicit GetUserData(ProfileBuilder profileView, QWidget *parent = nullptr);
    // Reads the user with `load` (another source of the signed-in user).
    GetUserData(ProfileBuilder profileView, UserLoader load, QWidget *parent = nullptr);

    ui::FutureView *view() const { return m_view; }

private:
    ui::FutureView *m_view;
};

} // namespace quintavel::screens
