#pragma once

#include "ui/CardButton.h"

namespace quintavel::ui {

// The card of a test catalogue: the cover picture over `title`. Its accessible name is the title.
CardButton *coverCard(const QString &title, const QString &imageLink);

} // namespace quintavel::ui
