#pragma once

#include "ui/CardButton.h"

namespace quintavel::screens {

// One lesson card: a square tile reading "ep " + the episode number, and the lesson title
// beside it. The whole card is the button.
class ListCard : public ui::CardButton {
    Q_OBJECT
public:
    ListCard(const QString &listTitle, int epNum, QWidget *parent = nullptr);
};

} // namespace quintavel::screens
