#pragma once

#include "ui/Theme.h"

#include <QLabel>

namespace quintavel::ui {

// A new word-wrapping label of `text` in the role's font, named `objectName` when given.
QLabel *wrappedLabel(const QString &text, TextRole role, const QString &objectName = {});

} // namespace quintavel::ui
