#pragma once

// An icon button on a filled circle, for controls that float over content (page
// arrows, the passage picture buttons).

#include "ui/IconButton.h"

namespace quintavel::ui {

class RoundIconButton : public IconButton {
    Q_OBJECT
public:
    RoundIconButton(const QString &iconName, const QString &accessibleName, const QString &objectName,
                    const QColor &background, QWidget *parent = nullptr, int iconSize = 30);
};

} // namespace quintavel::ui
