/*
 * Lists the writes waiting in the shared outbox and lets the learner send them now or dismiss
 * refused ones. The card keeps no copy of the list: its buttons only call the outbox, and the
 * outbox's change signal makes rebuild draw all rows again. The heading and the send button stay
 * for the life of the card, while the rows are replaced each time.
 */
#include "screens/profile/PendingWritesCard.h"

#include "state/Outbox.h"
#include "ui/PillButton.h"
#include "ui/SurfaceCard.h"
#include "ui/Theme.h"
#include "ui/WrappedLabel.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

PendingWritesCard::PendingWritesCard(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pendingWrites"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new ui::SurfaceCard(QStringLiteral("pendingWritesCard"));
    outer->addWidget(m_card);
    auto *top = new QHBoxLayout;
    m_heading = ui::wrappedLabel(QString(), ui::TextRole::TitleMedium, QStringLiteral("pendingWritesHeading"));
    top->addWidget(m_heading, 1);
    m_sendNow = new ui::PillButton(QString::fromUtf8(sendNowText), ui::Colors::primary);
    m_sendNow->setObjectName(QStringLiteral("pendingWritesSendNow"));
    m_sendNow->setAccessibleName(QString::fromUtf8(sendNowText));
    m_sendNow->setFixedHeight(36);
    top->addWidget(m_sendNow);
    m_card->column()->addLayout(top);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(ui::Spacing::xs);
    m_card->column()->addLayout(m_rows);

    connect(m_sendNow, &QPushButton::clicked, this, [] { state::outbox().sendNow(); });
    connect(&state::outbox(), &state::Outbox::changed, this, &PendingWritesCard::rebuild);
    // The first drawing is made by hand, as the signal reports only later changes. The signal is
    // already connected, so a change caused by followLearner redraws the card too.
    rebuild();
    // The learner may have signed in or out since the outbox last looked.
    state::outbox().followLearner();
}

QString PendingWritesCard::headingText(int count)
{
    return QStringLiteral("รอส่ง %1 รายการ").arg(count);
}

void PendingWritesCard::rebuild()
{
    // A layout item does not own its widget, so both are deleted. The row goes by deleteLater
    // because this may run inside the click of its own dismiss button.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
    const auto &pending = state::outbox().pending();
    // A hidden card still receives the signal, so it reappears with the next waiting write.
    setVisible(!pending.isEmpty());
    m_heading->setText(headingText(int(pending.size())));
    m_heading->setAccessibleName(m_heading->text());
    for (const auto &write : pending) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("pendingWrite"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QString text = write.label + QStringLiteral(" · ")
                       + QDateTime::fromMSecsSinceEpoch(write.createdAt).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        if (write.refused)
            text += QStringLiteral(" · ไม่สำเร็จ: ") + write.problem;
        auto *label = ui::wrappedLabel(text, ui::TextRole::BodyMedium, QStringLiteral("pendingWriteText"));
        label->setStyleSheet(
            QStringLiteral("color: %1;").arg((write.refused ? ui::Colors::error : ui::Colors::mutedText).name()));
        line->addWidget(label, 1);
        if (write.refused) {
            auto *dismiss = new ui::PillButton(QString::fromUtf8(dismissText), ui::Colors::error);
            dismiss->setObjectName(QStringLiteral("pendingWriteDismiss"));
            // The write's label is added so that several dismiss buttons can be told apart by
            // name.
            dismiss->setAccessibleName(QString::fromUtf8(dismissText) + QLatin1Char(' ') + write.label);
            dismiss->setFixedHeight(32);
            // The id is copied, since the reference to the write is not to be relied on after this
            // loop.
            const qint64 id = write.id;
            connect(dismiss, &QPushButton::clicked, this, [id] { state::outbox().dismiss(id); });
            line->addWidget(dismiss);
        }
        m_rows->addWidget(row);
    }
}

} // namespace quintavel::screens
