#pragma once

#include <QList>

class QWidget;

namespace quintavel::ui {

// The controls inside `within` that Tab stops at, in the order of the window's focus
// chain: enabled, visible and taking the focus by Tab.
QList<QWidget *> tabStops(const QWidget *within);

// Moves the tab stops of `later` in the focus chain so that they follow those of
// `earlier`: a region built first (a bottom bar) is then reached after the content
// built after it.
void placeTabStopsAfter(const QWidget *earlier, const QWidget *later);

} // namespace quintavel::ui
