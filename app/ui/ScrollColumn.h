#pragma once

class QScrollArea;
class QVBoxLayout;

namespace quintavel::ui {

// Gives `area` a frameless, width-following content column with the screens' usual
// margins and spacing, and returns the column's layout to fill.
QVBoxLayout *scrollColumn(QScrollArea *area);

} // namespace quintavel::ui
