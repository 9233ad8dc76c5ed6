/*
 * Builds the learner's card and, on request, a dialog with the id to read or copy. The constructor
 * lays out the picture above the name and the button, and keeps only the id and the button for
 * later. Each press of the button creates a new dialog, whose copy action works from its own
 * copies of the id and of a guarded window pointer, not from the card.
 */
#include "screens/profile/ProfileImage.h"

#include "core/Environment.h"
#include "quintavel/api/Clipboard.h"
#include "quintavel/api/ServiceNames.h"
#include "ui/AlertDialog.h"
#include "ui/MessageBar.h"
#include "ui/NetworkImage.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::screens {

ProfileImage::ProfileImage(const QString &imageAddress, const QString &name, const QString &userId, QWidget *parent)
    : QWidget(parent), m_userId(userId)
{
    setObjectName(QStringLiteral("profileImage"));
    setProperty("surface", "card");
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::Spacing::m, ui::Spacing::l, ui::Spacing::m, ui::Spacing::l);
    column->setSpacing(ui::Spacing::m);

    // A plain circle stays behind the picture: it shows while the picture loads and
    // when it cannot be loaded.
    auto *circle = new QWidget(this);
    circle->setObjectName(QStringLiteral("profilePictureCircle"));
    circle->setAttribute(Qt::WA_StyledBackground);
    circle->setFixedSize(kPictureSize, kPictureSize);
    // Half the side as the radius turns the square into a circle: 120 / 2 = 60. The selector names
    // this object, so the rule does not reach the picture inside.
    circle->setStyleSheet(QStringLiteral("#profilePictureCircle { background: %1; border-radius: %2px; }")
                              .arg(ui::Colors::primaryLight.name())
                              .arg(kPictureSize / 2));
    auto *circleLayout = new QVBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new ui::NetworkImage(QUrl(imageAddress), QString(), circle);
    picture->setObjectName(QStringLiteral("profilePicture"));
    picture->setAccessibleName(QStringLiteral("profile picture"));
    picture->setCircular(true);
    picture->setCover(true);
    circleLayout->addWidget(picture);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    row->setSpacing(ui::Spacing::m);
    // This stretch and its twin after the button keep the name and the button together in the
    // middle.
    row->addStretch(1);
    auto *nameLabel = ui::Theme::apply(new QLabel(name, this), ui::TextRole::BodyLarge);
    nameLabel->setObjectName(QStringLiteral("profileName"));
    nameLabel->setWordWrap(true);
    row->addWidget(nameLabel);
    m_showId = new QPushButton(QStringLiteral("Show ID"), this);
    m_showId->setObjectName(QStringLiteral("showIdButton"));
    m_showId->setAccessibleName(m_showId->text());
    m_showId->setProperty("variant", "primary");
    m_showId->setCursor(Qt::PointingHandCursor);
    connect(m_showId, &QPushButton::clicked, this, &ProfileImage::showID);
    row->addWidget(m_showId);
    row->addStretch(1);
    column->addLayout(row);
}

void ProfileImage::showID()
{
    auto *id = ui::Theme::apply(new QLabel(m_userId), ui::TextRole::DisplayMedium);
    id->setObjectName(QStringLiteral("userIdText"));
    id->setWordWrap(true);
    // The id can also be selected by hand, which still works when the system has no clipboard
    // service.
    id->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long id scrolls inside the dialog instead of stretching it.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("userIdScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the label, and as it is resizable the label follows its
    // width and wraps there.
    scroll->setWidget(id);
    scroll->setMaximumHeight(160);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto *dialog = new ui::AlertDialog(this, QStringLiteral("My ID"), scroll, true);
    dialog->setObjectName(QStringLiteral("userIdDialog"));
    ui::Theme::apply(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle")), ui::TextRole::DisplayMedium);
    dialog->addAction(QStringLiteral("ปิด"));
    // The message goes to the window, not to the dialog that the action belongs to. The pointer
    // turns null if the window is destroyed first, and then no message is shown.
    QPointer<QWidget> context(window());
    const QString userId = m_userId;
    dialog->addAction(QStringLiteral("คัดลอก"), [context, userId] {
        // Said copied only when the clipboard holds the id: a system without a clipboard
        // service (or one that refused the text) gets a plain "not copied".
        auto *clipboard = core::Environment::service<api::Clipboard>(api::services::kClipboard);
        if (clipboard)
            clipboard->setText(userId);
        // Reading the text back is the proof of success. Without a clipboard the left side is
        // false and text() is not called; if the clipboard still holds an older text, the
        // comparison fails and the learner is told so.
        const bool copied = clipboard && clipboard->text() == userId;
        if (context) {
            ui::MessageBar::show(context, copied ? QStringLiteral("Copied to Clipboard")
                                                 : QStringLiteral("คัดลอกไม่สำเร็จ"));
        }
    });
    dialog->open();
}

} // namespace quintavel::screens
