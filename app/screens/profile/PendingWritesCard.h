#pragma once

#include "screens/common/QueuedWriteNotice.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quintavel::ui {
class SurfaceCard;
}

namespace quintavel::screens {

// What waits in the outbox, on the Profile tab: "รอส่ง N รายการ", each write with when
// it was made (a refused one with why, and a press to dismiss it), and "ส่งตอนนี้". It
// follows the outbox and hides while nothing waits.
class PendingWritesCard : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *sendNowText = QueuedWriteNotice::sendNowText;
    static constexpr const char *dismissText = "รับทราบ";

    explicit PendingWritesCard(QWidget *parent = nullptr);

    QLabel *heading() const { return m_heading; }
    QPushButton *sendNowButton() const { return m_sendNow; }

    // "รอส่ง N รายการ"
    static QString headingText(int count);

private:
    void rebuild();

    ui::SurfaceCard *m_card;
    QLabel *m_heading;
    QVBoxLayout *m_rows;
    QPushButton *m_sendNow;
};

} // namespace quintavel::screens
