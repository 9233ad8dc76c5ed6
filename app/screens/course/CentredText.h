#pragma once

#include "ui/Theme.h"

class QLabel;

namespace quintavel::screens {

// A centred, wrapping text of the course screens (titles, descriptions), found by `name`.
QLabel *centredText(const QString &text, ui::TextRole role, const QString &name);

} // namespace quintavel::screens
