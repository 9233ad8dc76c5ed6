#pragma once

#include <QList>
#include <QScrollArea>

namespace quintavel::ui { class CardButton; }

namespace quintavel::screens {

// The reading material: one card per page of the article site, its label centred in
// bold. A tap opens the page in the browser.
class EbookVcCollectionView : public QScrollArea {
    Q_OBJECT
public:
    struct Entry {
        QString label;
        QString path; // on the article site; percent-encoded where it is not ASCII, sent as it is
    };
    static const QList<Entry> &entries();
    // The article site address followed by the entry's path.
    static QString address(int index);

    explicit EbookVcCollectionView(QWidget *parent = nullptr);
    QList<ui::CardButton *> cards() const { return m_cards; }

private:
    QList<ui::CardButton *> m_cards;
};

} // namespace quintavel::screens
