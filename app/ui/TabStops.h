#pragma once

#include <QList>

class QWidget;

namespace quintavel::ui {

// The controls inside `within` that Tab stops at, in the order of the window's focus
// chain: enabled, visible and taking the focus by Tab.
QList<QWidget *> tabStops(const QWidget *within);

} // namespace quintavel::ui
