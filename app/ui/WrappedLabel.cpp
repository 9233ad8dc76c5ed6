/*
 * Builds the label without a parent, so the caller must place it in a widget or layout.
 */
#include "ui/WrappedLabel.h"

namespace quintavel::ui {

QLabel *wrappedLabel(const QString &text, TextRole role, const QString &objectName)
{
    auto *label = Theme::apply(new QLabel(text), role);
    label->setWordWrap(true);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

} // namespace quintavel::ui
