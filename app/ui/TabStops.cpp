#include "ui/TabStops.h"

#include <QWidget>

namespace quintavel::ui {

namespace {

// Every widget of `within` taking the focus by Tab, in chain order. The chain is a ring
// through the whole window, so the walk goes round it once.
QList<QWidget *> chainMembers(const QWidget *within, bool onlyReachable)
{
    QList<QWidget *> members;
    if (!within)
        return members;
    QWidget *start = within->window();
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!within->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (onlyReachable && (!w->isVisibleTo(start) || !w->isEnabled()))
            continue;
        members << w;
    }
    return members;
}

} // namespace

QList<QWidget *> tabStops(const QWidget *within)
{
    return chainMembers(within, true);
}

} // namespace quintavel::ui
