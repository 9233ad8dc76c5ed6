/*
 * Makes a themed label without a parent, so the caller has to place it in a layout or otherwise
 * own it.
 */
#include "screens/course/CentredText.h"

#include <QLabel>

namespace quintavel::screens {

QLabel *centredText(const QString &text, ui::TextRole role, const QString &name)
{
    auto *label = ui::Theme::apply(new QLabel(text), role);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace quintavel::screens
