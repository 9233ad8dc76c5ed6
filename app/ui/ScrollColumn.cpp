/*
 * Prepares a scroll area with a single padded column and returns its layout for the caller to
 * fill.
 */
#include "ui/ScrollColumn.h"

#include "ui/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quintavel::ui {

QVBoxLayout *scrollColumn(QScrollArea *area)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(Spacing::l, Spacing::m, Spacing::l, Spacing::l);
    layout->setSpacing(Spacing::m);
    // The area takes ownership of the content here, and the layout must already be in place for
    // the content to be sized properly.
    area->setWidget(content);
    return layout;
}

} // namespace quintavel::ui
