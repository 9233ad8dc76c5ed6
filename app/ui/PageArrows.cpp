/*
 * Lays out up to two arrow buttons for one fixed position in a pager and passes their clicks on as
 * signals; it turns no page itself, and the accessors return null for a button that was not made.
 */
#include "ui/PageArrows.h"

#include "ui/RoundIconButton.h"
#include "ui/Theme.h"

#include <QHBoxLayout>

namespace quintavel::ui {

PageArrows::PageArrows(int index, int count, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageArrows"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s);
    // With a count of 3, index 0 gets only next, index 1 both and index 2 only previous.
    if (index != 0) {
        m_previous = new RoundIconButton(QStringLiteral("chevron-left"), QStringLiteral("previous page"),
                                         QStringLiteral("previousPageButton"), Colors::primary, this);
        connect(m_previous, &QToolButton::clicked, this, &PageArrows::previousRequested);
        row->addWidget(m_previous);
    }
    if (index < count - 1) {
        m_next = new RoundIconButton(QStringLiteral("chevron-right"), QStringLiteral("next page"),
                                     QStringLiteral("nextPageButton"), Colors::primary, this);
        connect(m_next, &QToolButton::clicked, this, &PageArrows::nextRequested);
        row->addWidget(m_next);
    }
}

} // namespace quintavel::ui
