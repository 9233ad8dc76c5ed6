#pragma once

#include "core/ActionType.h"
#include "ui/PlainScreen.h"

namespace quintavel::screens {

class FavPartCollectionView;

// A saved-answers screen listing part labels. When first shown it sets the running
// action type, which names the favourites saved later from an answer sheet.
class FavPartScreen : public ui::PlainScreen {
    Q_OBJECT
public:
    FavPartCollectionView *parts() const { return m_parts; }

protected:
    FavPartScreen(core::ActionType actionType, FavPartCollectionView *parts, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    core::ActionType m_actionType;
    FavPartCollectionView *m_parts;
    bool m_shown = false;
};

} // namespace quintavel::screens
