/*
 * Sets up the saved-answers screen around a part list handed in by a subclass, and on first show
 * writes its action type into the shared test state.
 */
#include "screens/fav_answer/FavPartScreen.h"

#include "screens/fav_answer/FavPartCollectionView.h"
#include "state/TestAndQuizProvider.h"
#include "ui/TopBar.h"

namespace quintavel::screens {

FavPartScreen::FavPartScreen(core::ActionType actionType, FavPartCollectionView *parts, QWidget *parent)
    : ui::PlainScreen(QStringLiteral("คำตอบที่บันทึกไว้"), parts, parent), m_actionType(actionType), m_parts(parts)
{
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
}

void FavPartScreen::showEvent(QShowEvent *event)
{
    ui::PlainScreen::showEvent(event);
    if (m_shown)
        return;
    // Qt sends a show event on every return to view, so the flag keeps later ones from overwriting
    // the running action type.
    m_shown = true;
    state::testState().actionType = m_actionType;
}

} // namespace quintavel::screens
