#pragma once

#include "core/UserModel.h"

#include <QWidget>

namespace quintavel::screens {

// A short profile of the signed-in learner: the picture in a circle and the display
// name under it. The Profile tab shows it until the full profile content replaces it.
class UserSummaryView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 120;

    explicit UserSummaryView(const core::UserModel &user, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
