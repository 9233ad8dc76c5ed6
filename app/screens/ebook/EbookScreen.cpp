/*
 * Sets the title bar text and hands the reading list to the base screen as its body.
 */
#include "screens/ebook/EbookScreen.h"

#include "screens/ebook/EbookVcCollectionView.h"

namespace quintavel::screens {

EbookScreen::EbookScreen(QWidget *parent) : ui::PlainScreen(QStringLiteral("E-book"), nullptr, parent)
{
    setObjectName(QStringLiteral("EbookScreen"));
    m_list = new EbookVcCollectionView;
    setBody(m_list);
}

} // namespace quintavel::screens
