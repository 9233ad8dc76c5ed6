#pragma once

#include "ui/PlainScreen.h"

namespace quintavel::screens {

class EbookVcCollectionView;

// The e-book menu: the bar "E-book" with its close button, over the list of reading
// material on the article site.
class EbookScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    explicit EbookScreen(QWidget *parent = nullptr);
    EbookVcCollectionView *list() const { return m_list; }

private:
    EbookVcCollectionView *m_list;
};

} // namespace quintavel::screens
