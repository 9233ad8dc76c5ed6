/*
 * Stacks the profile card and the waiting writes in one scrolling column, with a transparent
 * viewport so that what lies behind stays visible.
 */
#include "screens/profile/ProfileCollectionView.h"

#include "screens/profile/PendingWritesCard.h"
#include "screens/profile/ProfileImage.h"
#include "ui/ScrollColumn.h"

#include <QVBoxLayout>

namespace quintavel::screens {

ProfileCollectionView::ProfileCollectionView(const core::UserModel &user, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("profileCollectionView"));
    QVBoxLayout *column = ui::scrollColumn(this);
    // The column lies over the banner: only the card is opaque.
    widget()->setObjectName(QStringLiteral("scrollContent"));
    viewport()->setAutoFillBackground(false);
    // A missing field becomes an empty string, so the card is built even for a user with none of
    // them.
    m_card = new ProfileImage(user.userImage.value_or(QString()), user.userName.value_or(QString()),
                              user.userId.value_or(QString()));
    column->addWidget(m_card);
    column->addWidget(new PendingWritesCard);
    column->addStretch(1);
}

} // namespace quintavel::screens
