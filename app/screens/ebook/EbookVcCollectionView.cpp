/*
 * Turns a fixed list of labels and paths into one card each. The index ties everything together:
 * it names the card, and on a click address() uses it to look up the path, add it to the site
 * address and give the result to the browser.
 */
#include "screens/ebook/EbookVcCollectionView.h"

#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "ui/CardButton.h"
#include "ui/ScrollColumn.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

const QList<EbookVcCollectionView::Entry> &EbookVcCollectionView::entries()
{
    // Built at the first call and kept, so the reference returned stays valid for later calls.
    static const QList<Entry> list{
        {QStringLiteral("Toeic Getting Started"), QStringLiteral("/all-toeic-post-knowledge/")},
        {QStringLiteral("เตรียมสอบ Toeic ด้วยตัวเอง"), QStringLiteral("/self-preparing-for-toeic/")},
        {QStringLiteral("รวมหนังสือ Toeic Pdf"), QStringLiteral("/toeic-book/")},
        {QStringLiteral("คลังความรู้ Toeic"), QStringLiteral("/all-toeic-knowledge/")},
        {QStringLiteral("แจกกระดาษคำตอบ Toeic"),
         QStringLiteral("/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9"
                        "%E0%B8%84%E0%B8%B3%E0%B8%95%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84"
                        "-toeic-answer-sheet/")},
        {QStringLiteral("อัพเดทตารางสอบ TOEIC"), QStringLiteral("/how-to-enroll-toeic-examination/")},
    };
    return list;
}

QString EbookVcCollectionView::address(int index)
{
    // A plain join: each path begins with a slash, so a site address that ends in one would give
    // two. The index must lie within entries(), as at() accepts no other.
    return core::Settings::current().articleSiteAddress + entries().at(index).path;
}

EbookVcCollectionView::EbookVcCollectionView(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ebookVcCollectionView"));
    QVBoxLayout *column = ui::scrollColumn(this);
    for (int i = 0; i < entries().size(); ++i) {
        auto *card = new ui::CardButton(entries()[i].label);
        card->setObjectName(QStringLiteral("ebookEntry%1").arg(i));
        auto *label = ui::Theme::apply(new QLabel(entries()[i].label, card), ui::TextRole::BodyLarge);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        card->contentLayout()->addWidget(label);
        // Only the index is captured, so the address is put together at the click, with the
        // settings of that moment.
        connect(card, &ui::CardButton::clicked, this, [i] { services::UrlLauncher::launch(address(i)); });
        column->addWidget(card);
        m_cards << card;
    }
    column->addStretch(1);
}

} // namespace quintavel::screens
