#pragma once

#include "ui/MenuPage.h"

#include <QCoro/QCoroTask>

namespace quintavel::screens {

// The Home tab: the banner "Quintavel โทอิค" and the study entries. The "คำศัพท์" entry
// says how many word cards wait for review today ("ทบทวน N คำ"), counted again each
// time Home shows and after every change of the cards.
class HomePage : public ui::MenuPage {
    Q_OBJECT
public:
    explicit HomePage(QWidget *parent = nullptr);

    // The vocabulary entry's note for `due` cards: empty for none.
    static QString dueText(int due);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<void> showDueCount();
    quint64 m_counts = 0;
};

} // namespace quintavel::screens
