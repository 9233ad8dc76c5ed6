#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QScrollArea>

namespace quintavel::ui { class CardButton; }

namespace quintavel::screens {

// The options entries as a scrolling list of cards, each with its icon and label; a tap
// anywhere on a card runs the entry's action: "Setting" (nothing), "แชทกับเรา" (the
// chat link), "สอนใช้งาน" (an empty address: only the log line), "Term of Use",
// "Privacy Policy", "ลบ Account" (the account deletion dialog) and "Logout", the last.
class SettingCollectionView : public QScrollArea {
    Q_OBJECT
public:
    struct Entry {
        QString label;
        QString icon;
    };
    static const QList<Entry> &entries();

    explicit SettingCollectionView(QWidget *parent = nullptr);
    QList<ui::CardButton *> cards() const { return m_cards; }

    // Signs out: removes the four user keys in order, each removal finished before the
    // next, then replaces the whole navigation stack by a new tab bar page on Home.
    static QCoro::Task<void> logout(QWidget *context);
    // "Logout": with writes still waiting to be sent, it first says so ("ยังมีรายการรอส่ง",
    // "ออกจากระบบ" or "ยกเลิก"); the writes stay for the learner's next sign-in.
    static QCoro::Task<void> confirmLogout(QWidget *context);
    static constexpr const char *pendingTitle = "ยังมีรายการรอส่ง";
    // "ต้องการลบ Account": "ลบบัญชี" signs out, "ยกเลิก" closes. A tap outside does not
    // close it. Nothing is sent to a server: on the desktop it is a sign-out.
    static QCoro::Task<void> _showAccountDeleteDialog(QWidget *context);

private:
    void run(int index);

    QList<ui::CardButton *> m_cards;
};

} // namespace quintavel::screens
