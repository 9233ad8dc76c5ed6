#pragma once

#include "core/UserModel.h"

#include <QScrollArea>

namespace quintavel::screens {

class ProfileImage;

// The profile content: one scrolling column holding the profile card of `user`, as wide
// as the view, its content centred, and under it the writes waiting to be sent. The user
// has all three fields.
class ProfileCollectionView : public QScrollArea {
    Q_OBJECT
public:
    explicit ProfileCollectionView(const core::UserModel &user, QWidget *parent = nullptr);
    ProfileImage *card() const { return m_card; }

private:
    ProfileImage *m_card;
};

} // namespace quintavel::screens
