/*
 * Lays out a message and a close button for a page that has nothing to show, leaving the navigator
 * to take the page away.
 */
#include "screens/common/MissingContentView.h"

#include "ui/Navigator.h"
#include "ui/PillButton.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quintavel::screens {

MissingContentView::MissingContentView(const QString &text, const QString &lineName, const QString &closeName,
                                       QWidget *parent)
    : QWidget(parent)
{
    auto *inner = new QVBoxLayout(this);
    inner->setAlignment(Qt::AlignCenter);
    inner->setSpacing(ui::Spacing::m);
    auto *line = ui::Theme::apply(new QLabel(text, this), ui::TextRole::BodyLarge);
    // Names come from the caller, so each page that uses this view can have its own line and
    // button found.
    line->setObjectName(lineName);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    inner->addWidget(line);
    auto *close = new ui::PillButton(QStringLiteral("ปิด"), ui::Colors::primary, this);
    close->setObjectName(closeName);
    connect(close, &QPushButton::clicked, this, [this] {
        // Looked up at the press, not at construction, when the view may not yet be placed in a
        // window; without a navigator the press does nothing.
        if (auto *navigator = ui::Navigator::of(this))
            navigator->closeScreenOf(this);
    });
    inner->addWidget(close, 0, Qt::AlignHCenter);
}

} // namespace quintavel::screens
